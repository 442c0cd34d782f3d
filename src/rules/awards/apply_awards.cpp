/*
 * Books granted awards in the player state and builds the card that shows each one. `applyAwards`
 * visits the rows in order with one `Applier`, whose overload for the row's type changes the
 * state, returns the card and adds completed achievement stages to the shared result. The order
 * matters, since a duplicate may refer to a card that an earlier row of the same grant has stored.
 */
#include "rules/awards/apply_awards.h"

#include <algorithm>

#include "rules/acquisition.h"
#include "rules/lookups.h"
#include "rules/state/player_state.h"
#include "rules/tables/tables.h"

namespace palace {
namespace {

/// From this many stars a duplicate also gives a break-through level.
constexpr int breakThroughStars = 4;

/// Applies one row of any type and gives its card.
struct Applier {
    const Tables& tables;
    PlayerState& state;
    Reached& reached;

    AwardCard operator()(const award::Items& row) const {
        state.treasure.add(row.id, row.count);
        return {AwardType::Item, row.id, row.count};
    }

    AwardCard operator()(const award::Beauty& row) const {
        if (row.isNew) {
            note(addUserBeauty(tables, state, row.id, row.key));
        } else {
            absorbDuplicate(findIn(state.userBeauty, row.key), row, item::beautyPill);
        }
        return {AwardType::Beauty, row.id, 1};
    }

    AwardCard operator()(const award::Minister& row) const {
        if (row.isNew) {
            note(addUserMinister(tables, state, row.id, row.key));
        } else {
            absorbDuplicate(findIn(state.userMinister, row.key), row, item::ministerPill);
        }
        return {AwardType::Minister, row.id, 1};
    }

    AwardCard operator()(const award::Goods& row) const {
        // The row carries no kind, so the table supplies it.
        const int kind = tables.goods.at(row.id).typeId;
        if (const auto stages = addUserGoods(tables, state, row.id, kind, row.key)) note(*stages);
        return {AwardType::Goods, row.id, 1};
    }

    AwardCard operator()(const award::Currency& row) const {
        // The total replaces the balance, while the card shows the gain: 100 gold with a gain of
        // 50 and a total of 150 becomes 150, and the card says 50. The casts below rely on
        // `readAwardRow` reading those two totals as integers.
        if (row.type == AwardType::Gold) state.cost.gold = row.total;
        if (row.type == AwardType::Silver) state.king.silver = row.total;
        if (row.type == AwardType::Stamina) state.king.stamina = static_cast<int>(row.total);
        if (row.type == AwardType::Diplomacy) state.king.diplomacy = static_cast<int>(row.total);
        return {row.type, 0, row.gained};
    }

    AwardCard operator()(const award::Gift& row) const {
        // The count stays 0 here because one addition serves both cases: a gain of 3 gives 3 for a
        // new gift and 5 where 2 were held. A held gift keeps its own name and description.
        const DynamicGift none{.name = row.name, .description = row.description};
        state.dynamicGift.try_emplace(row.id, none).first->second.count += row.count;
        return {AwardType::DynamicGift, row.id, row.count};
    }

    AwardCard operator()(const award::Fragments& row) const {
        state.bFragment = getBFragment(state, {{row.beautyId, row.count}});
        return {AwardType::BeautyFragment, row.beautyId, row.count};
    }

    AwardCard operator()(const award::Gem& row) const {
        const Gem& gem = state.gem[row.key] = row.gem;
        return {.type = AwardType::Gem, .id = gem.imgId, .count = 1, .starLevel = gem.level, .name = gem.name};
    }

    AwardCard operator()(const award::KingExperience& row) const {
        // Must be compared before the next line overwrites the old level.
        const bool levelledUp = row.level > state.king.level;
        state.king.level = row.level;
        state.king.experience = row.experience;
        state.king.stamina = row.stamina;
        return {.type = AwardType::KingExperience, .count = row.gained, .kingLevelledUp = levelledUp};
    }

    /// `owned` is null while its roster has not been loaded; the pills were booked all the same.
    template <class Owned, class OwnedKey>
    void absorbDuplicate(Owned* owned, const award::Person<OwnedKey>& row, int pillItem) const {
        state.treasure.add(pillItem, row.pills);
        if (!owned) return;
        // Level and experience are figures from after the duplicate, so they replace the owned
        // ones; the break-through level is worked out here instead.
        owned->lv = row.lv;
        owned->experience = row.experience;
        if (owned->starLevel >= breakThroughStars) {
            // With a maximum of 5, level 4 becomes 5 and level 5 stays.
            owned->breakThroughLv = std::min(owned->breakThroughLv + 1, tables.breakThroughLvMax);
        }
    }

    void note(const Reached& stages) const { reached.insert(reached.end(), stages.begin(), stages.end()); }
};

}  // namespace

AppliedAwards applyAwards(const Tables& tables, PlayerState& state, const std::vector<AwardRow>& rows) {
    AppliedAwards applied;
    // The applier keeps a reference to `applied.reached`, so `applied` must exist first and
    // outlive it.
    const Applier applier{tables, state, applied.reached};
    for (const AwardRow& row : rows) applied.cards.push_back(std::visit(applier, row));
    return applied;
}

}  // namespace palace
