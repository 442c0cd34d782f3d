/*
 * Each sort turns an element into a rank, an int or a pair, and lets one stable ascending sort do
 * the rest; descending parts are negated before they enter the rank. Ministers get a second step,
 * which lifts those in the lineup to the front in slot order. Stars come from the owned record for
 * ministers and consorts, and from the tables for goods, strategies and fragments.
 */
#include "ui/cards/card_sorts.h"

#include <algorithm>
#include <utility>

namespace palace {

namespace {

/// Orders by what `rankOf` gives, the least first.
template <class Element, class RankOf>
std::vector<Element> sortedBy(std::vector<Element> elements, RankOf rankOf) {
    // The rank is computed anew for the comparisons, so it must be cheap and must not change
    // during the sort. Equal ranks keep the order they came in.
    std::ranges::stable_sort(elements, {}, rankOf);
    return elements;
}

int directed(int stars, StarOrder order) {
    return order == StarOrder::Descending ? -stars : stars;
}

// An id without a row counts as 0 stars, so it sorts last when descending and first when
// ascending.
template <class Row>
int starsOf(const Table<Row>& table, int id, int Row::*stars = &Row::starLevel) {
    const Row* const row = table.find(id);
    return row ? row->*stars : 0;
}

std::vector<MinisterKey> ministersInFront(const PlayerState& player, MinisterOrder order) {
    std::vector<LineupSlot> slots(player.ministerBattleArray.begin(), player.ministerBattleArray.end());
    // Reinforcements follow the lineup, and this order survives into the final list.
    if (order != MinisterOrder::Appointment) {
        slots.insert(slots.end(), player.reinforcements.begin(), player.reinforcements.end());
    }
    if (order == MinisterOrder::Dispatch) {
        for (const AffairQueue& queue : player.zhengwu.government) std::erase(slots, queue.minister);
    }

    std::vector<MinisterKey> keys;
    for (const LineupSlot& slot : slots) {
        // Drops the slots that hold no minister the player owns, so each key returned can be
        // looked up.
        if (findIn(player.userMinister, slot)) keys.push_back(*slot);
    }
    return keys;
}

}  // namespace

std::vector<MinisterKey> ministerCardSort(const PlayerState& player, std::vector<MinisterKey> keys,
                                          MinisterOrder order) {
    const StarOrder stars = order == MinisterOrder::Inheritance ? StarOrder::Ascending : StarOrder::Descending;
    // Every key must be owned, as the lookup has no fallback. Descending, 5 stars at level 40
    // ranks {-5, -40}, ahead of {-5, -30} and of {-4, -90}. The level stays descending even when
    // the stars ascend.
    keys = sortedBy(std::move(keys), [&](MinisterKey key) {
        const Minister& minister = player.userMinister.at(key);
        return std::pair{directed(minister.totalStar(), stars), -minister.lv};
    });
    if (order == MinisterOrder::Inheritance || order == MinisterOrder::Reinforcement) return keys;

    const auto front = ministersInFront(player, order);
    // Taken out before being put in front, so that nobody in the lineup is listed twice.
    for (const MinisterKey key : front) std::erase(keys, key);
    keys.insert(keys.begin(), front.begin(), front.end());
    return keys;
}

std::vector<BeautyKey> cardSort2(const PlayerState& player, std::vector<BeautyKey> keys, StarOrder order) {
    return sortedBy(std::move(keys),
                    [&](BeautyKey key) { return directed(player.userBeauty.at(key).starLevel, order); });
}

std::vector<GoodsKey> equipmentCardSort(const Tables& tables, const PlayerState& player, std::vector<GoodsKey> keys) {
    // Ranked once each: a bag can hold a thousand pieces, and every lookup searches three maps.
    std::vector<std::pair<std::pair<bool, int>, GoodsKey>> ranked;
    for (const GoodsKey key : keys) {
        // Unlike the other sorts, this one drops keys that the bag does not hold.
        const Goods* const piece = player.goods.find(key);
        // False sorts before true, hence the negation: a worn piece of 2 stars ranks {false, -2},
        // ahead of an unworn one of 5 stars with {true, -5}.
        if (piece) ranked.push_back({{!piece->wearer, -starsOf(tables.goods, piece->id, &GoodsRow::star)}, key});
    }
    keys.clear();
    for (const auto& entry : sortedBy(std::move(ranked), [](const auto& each) { return each.first; })) {
        keys.push_back(entry.second);
    }
    return keys;
}

std::vector<StrategyKey> strategyCardSort(const Tables& tables, const PlayerState& player,
                                          std::vector<StrategyKey> keys, StarOrder order) {
    return sortedBy(std::move(keys), [&](StrategyKey key) {
        const Strategy& scroll = player.strategy.at(key);
        // Only the star part follows the order asked for; worn scrolls lead in both.
        return std::pair{!scroll.wearer, directed(starsOf(tables.strategy, scroll.id), order)};
    });
}

std::vector<FragmentCount> cardSort3(const Tables& tables, std::vector<FragmentCount> fragments, FragmentOrder order) {
    const bool byCount = order.countSort && order.stars == StarOrder::Descending;
    return sortedBy(std::move(fragments), [&](const FragmentCount& fragment) {
        const int stars =
            order.ofMinisters ? starsOf(tables.minister, fragment.id) : starsOf(tables.beauty, fragment.id);
        // With 3 stars each, 20 fragments rank {-3, -20} and come before 5 with {-3, -5}. When
        // counts do not matter the second part is 0 for all, and equals keep their given order.
        return std::pair{directed(stars, order.stars), byCount ? -fragment.count : 0};
    });
}

}  // namespace palace
