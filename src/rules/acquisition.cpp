/*
 * Turns config rows into owned beauties, ministers and equipment, and answers what the player
 * holds. Adding a card copies its row's starting figures into the player state under the given
 * key, lists the config id in the gallery and then raises the achievement counters, whose
 * completed stages go back to the caller. The lookups and the fragment merge only read the state,
 * so a caller must store the merged list itself.
 */
#include "rules/acquisition.h"

#include <algorithm>

namespace palace {
namespace {

// The skill comes from the office and not from the minister's own row; it is 0 when the office has
// no row. The starting office is also the first open position.
Minister newMinister(const Tables& tables, const MinisterRow& row, int configId, int fosterTimes) {
    const OfficeRow* office = tables.ministerOfficer.find(row.office);
    return {
        .id = configId,
        .skill = office ? office->skill : 0,
        .lv = row.lv,
        .experience = row.experience,
        .att = row.att,
        .starLevel = row.starLevel,
        .position = row.office,
        .openPositions = {row.office},
        .fosterTimes = fosterTimes,
    };
}

Beauty newBeauty(const BeautyRow& row, int configId) {
    return {
        .beautyid = configId,
        .name = row.name,
        .starLevel = row.starLevel,
        .lv = row.lv,
        .experience = row.experience,
        .skill = row.skill,
        .att = row.att,
        .intimacy = row.intimacy,
    };
}

void addToGallery(std::vector<int>& gallery, int configId) {
    if (std::ranges::find(gallery, configId) == gallery.end()) gallery.push_back(configId);
}

// A card of 3 stars raises `everyCard` alone; one of 4 raises both counters, and the stages of
// both end up in one list.
Reached countCard(const Tables& tables, PlayerState& state, int star, Counter everyCard, Counter rareCards) {
    Reached reached = raiseCounter(tables, state, everyCard);
    if (star >= rareStar) std::ranges::move(raiseCounter(tables, state, rareCards), std::back_inserter(reached));
    return reached;
}

// The maps are ordered by the server's key, so finding a config id takes a scan; the lowest key
// wins if several cards share the id.
template <class CardKey, class Card>
std::optional<CardKey> keyOf(const std::map<CardKey, Card>& owned, int Card::*idField, int configId) {
    for (const auto& [key, card] : owned) {
        if (card.*idField == configId) return key;
    }
    return std::nullopt;
}

}  // namespace

Reached addUserMinister(const Tables& tables, PlayerState& state, int configId, MinisterKey key) {
    const MinisterRow* row = tables.minister.find(configId);
    // Checked before the first change, so an unknown id leaves roster, gallery and counters as
    // they were.
    if (!row) return {};
    state.userMinister[key] = newMinister(tables, *row, configId, state.fosterMax);
    addToGallery(state.galleryDetail.ministers, configId);
    return countCard(tables, state, row->starLevel, Counter::Ministers, Counter::FourStarMinisters);
}

Reached addUserBeauty(const Tables& tables, PlayerState& state, int configId, BeautyKey key) {
    const BeautyRow* row = tables.beauty.find(configId);
    if (!row) return {};
    state.userBeauty[key] = newBeauty(*row, configId);
    addToGallery(state.galleryDetail.beauties, configId);
    return countCard(tables, state, row->starLevel, Counter::Beauties, Counter::FourStarBeauties);
}

std::optional<Reached> addUserGoods(const Tables& tables, PlayerState& state, int configId, int kind, GoodsKey key) {
    const GoodsRow* row = tables.goods.find(configId);
    // `nullopt` means that nothing was stored, while an empty `Reached` means that the piece is in
    // the bag but completed no stage. The kind is checked before it selects a bag.
    if (!row || kind < 1 || kind > goodsKinds) return std::nullopt;
    state.goods.ofKind(kind)[key] = Goods{.id = configId};
    // Unlike with cards, five stars do not count.
    return row->star == rareStar ? raiseCounter(tables, state, Counter::FourStarGoods) : Reached{};
}

int getGoodsMax(const Tables& tables, const PlayerState& state) {
    return tables.goodsMax + tables.VIPmax.atOrLast(state.cost.VIPlv).equip;
}

bool isBagFull(const Tables& tables, const PlayerState& state, int kind) {
    // Not an equality test, since `addUserGoods` can fill a bag past its room.
    return std::ssize(state.goods.ofKind(kind)) >= getGoodsMax(tables, state);
}

std::optional<MinisterKey> isMinisterHave(const PlayerState& state, int configId) {
    return keyOf(state.userMinister, &Minister::id, configId);
}

std::optional<BeautyKey> isBeautyHave(const PlayerState& state, int configId) {
    return keyOf(state.userBeauty, &Beauty::beautyid, configId);
}

std::vector<BeautyFragment> getBFragment(const PlayerState& state, const std::vector<BeautyFragment>& gained) {
    std::vector<BeautyFragment> merged = state.bFragment;
    for (const BeautyFragment& fragment : gained) {
        // The search also covers rows that this loop added: holding 3 of beauty 7 and gaining 2 of
        // 7, 1 of 9 and 1 of 9 gives 5 and 2.
        const auto row = std::ranges::find(merged, fragment.beautyid, &BeautyFragment::beautyid);
        if (row == merged.end()) {
            merged.push_back(fragment);
        } else {
            row->count += fragment.count;
        }
    }
    return merged;
}

}  // namespace palace
