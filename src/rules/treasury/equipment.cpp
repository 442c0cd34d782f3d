/*
 * Derives attributes, costs, limits and yields of a piece from its config id, level and star.
 * Strengthening is bounded by the rows of goodsUpgrade and by the emperor's level, while
 * enchanting advances in stages that the cap, the cost and the preview all share. Apart from
 * removeGoods, the functions only read the player state.
 */
#include "rules/treasury/equipment.h"

#include <algorithm>

#include "rules/contributions.h"
#include "rules/rounding.h"
#include "rules/state/player_state.h"
#include "rules/tables/tables.h"

namespace palace {

namespace {

// Looks up by level, then star. A level past the table uses the last row, so a yield can still be
// found there.
const GoodsUpgradeRow& upgradeRow(const Tables& tables, const Goods& piece) {
    return tables.get<TreasuryTables>().goodsUpgrade.atOrLast(piece.level).at(tables.goods.at(piece.id).star);
}

// Rows are numbered from 1, so the row count is the top level. With 50 rows, level 49 is the last
// that can be raised.
bool isAtTopLevel(const Tables& tables, const Goods& piece) {
    return piece.level >= tables.get<TreasuryTables>().goodsUpgrade.size();
}

const Table<MaterialPair>& enchantBands(const Tables& tables, const Goods& piece) {
    return tables.get<TreasuryTables>().enchanting_costItemNum.at(tables.goods.at(piece.id).star);
}

}  // namespace

std::vector<GoodsKey> allGoods(const PlayerState& state) {
    std::vector<GoodsKey> keys;
    for (const GoodsBags::Bag& bag : state.goods.bags) {
        for (const auto& [key, piece] : bag) keys.push_back(key);
    }
    return keys;
}

Amount baseAttribute(const Tables& tables, const Goods& piece) {
    const GoodsRow& row = tables.goods.at(piece.id);
    // Level 1 has the bare att. An att of 100 and attAdd of 2.5 give 107.5 at level 4, before
    // rounding.
    return floorToAmount(row.att + (piece.level - 1) * row.attAdd);
}

Amount enchantBonus(const Tables& tables, const Goods& piece) {
    const int kind = tables.goods.at(piece.id).typeId;
    // The kind's number also picks the attribute, so both numberings have to agree.
    return floorToAmount(getEquipment_EnchantingAtt(tables, kind, piece).att[static_cast<Attribute>(kind)]);
}

LevelLimit levelLimit(const Tables& tables, const PlayerState& state, const Goods& piece) {
    // Tested first, so a piece at the top reports Top even when the emperor's level would stop it
    // too.
    if (isAtTopLevel(tables, piece)) return LevelLimit::Top;
    return piece.level >= tables.kingLv.atOrLast(state.king.level).goodslvmax ? LevelLimit::Emperor : LevelLimit::None;
}

Amount strengthenCost(const Tables& tables, const Goods& piece) {
    return isAtTopLevel(tables, piece) ? 0 : upgradeRow(tables, piece).cost;
}

// The piece is a copy, raised on trial while the player's own stays as it is. From level 1 with
// 250 silver and steps of 100, 120 and 50, the third would need 270, so the plan is level 3 for
// 220.
OneTapPlan calOnekeyIntensifyFunc(const Tables& tables, const PlayerState& state, Goods piece) {
    Amount total = 0;
    for (; levelLimit(tables, state, piece) == LevelLimit::None; ++piece.level) {
        const Amount step = strengthenCost(tables, piece);
        if (total + step > state.king.silver) break;
        total += step;
    }
    return {.level = piece.level, .silver = total};
}

bool canDecompose(const Tables& tables, const Goods& piece) {
    return !piece.wearer && tables.goods.at(piece.id).star < highestStar;
}

std::vector<GoodsKey> decomposableGoods(const Tables& tables, const PlayerState& state) {
    std::vector<GoodsKey> keys = allGoods(state);
    std::erase_if(keys, [&](GoodsKey key) { return !canDecompose(tables, *state.goods.find(key)); });
    // Compares stars before levels; being stable, the sort leaves equal pieces in bag order.
    std::ranges::stable_sort(keys, {}, [&](GoodsKey key) {
        const Goods& piece = *state.goods.find(key);
        return std::pair{tables.goods.at(piece.id).star, piece.level};
    });
    return keys;
}

Amount decompositionYield(const Tables& tables, const Goods& piece) {
    return upgradeRow(tables, piece).yield;
}

void removeGoods(PlayerState& state, GoodsKey key) {
    // Erasing an absent key does nothing, so the bag need not be known.
    for (GoodsBags::Bag& bag : state.goods.bags) bag.erase(key);
}

bool isEnchantCapped(const Tables& tables, const Goods& piece) {
    // Each band covers one stage: 3 bands cap the level at 30.
    return piece.sagecraft.level >= enchantStageLevels * enchantBands(tables, piece).size();
}

ItemCounts enchantCost(const Tables& tables, const Goods& piece) {
    const GoodsRow& row = tables.goods.at(piece.id);
    const MaterialPair ids = tables.get<TreasuryTables>().enchanting_costItemID.at(row.star).at(row.typeId);
    // Levels 0 to 9 pay from band 1, and 10 starts band 2. At the cap the number runs one past the
    // end, and the last band still prices a re-roll.
    const MaterialPair counts = enchantBands(tables, piece).atOrLast(piece.sagecraft.level / enchantStageLevels + 1);
    return {{ids.first, counts.first}, {ids.second, counts.second}};
}

Sagecraft enchantPreview(const Tables& tables, const Goods& piece) {
    if (isEnchantCapped(tables, piece)) return piece.sagecraft;

    constexpr int percentPerStage = 10;
    Sagecraft next = piece.sagecraft.level > 0 ? piece.sagecraft : Sagecraft{};
    // The stage follows from the raised level. Going from 9 to 10 reaches stage 1, and the
    // percentage jumps from 9 to 20.
    const int stage = ++next.level / enchantStageLevels;
    next.percent = next.level + percentPerStage * stage;
    // Null while no listed extra kind is set, which leaves extraValue unchanged.
    const EnchantEffectRow* const extra = tables.enchanting_sType.find(next.extraKind);
    if (extra && stage >= 1) next.extraValue = extra->addValue.atOrLast(stage);
    return next;
}

}  // namespace palace
