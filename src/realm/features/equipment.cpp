// Strengthening, decomposing and enchanting equipment.

#include "rules/treasury/equipment.h"

#include "realm/features/features.h"
#include "realm/game/counters.h"
#include "realm/game/grants.h"
#include "realm/game/payment.h"
#include "realm/game/sagecraft.h"

namespace palace::realm {

namespace {

/// The extra attributes up to this one are flat figures, and those after it percentages.
constexpr int lastFlatExtraKind = 4;
constexpr int flatValueKind = 1;

// Returns a reference into the player's own goods, so changes made through it are kept. It must
// not be used after the piece is removed.
Goods& ownedPiece(Context& context, GoodsKey key) {
    Goods* const piece = context.player.goods.find(key);
    require(piece != nullptr, "找不到這件裝備");
    return *piece;
}

Goods& requestedPiece(Context& context) {
    return ownedPiece(context, context.request.key<GoodsKey>("EquipmentID"));
}

// Both ways of strengthening start here, so neither can charge for a piece that is already at its
// limit.
Goods& pieceToStrengthen(Context& context) {
    Goods& piece = requestedPiece(context);
    require(levelLimit(context.tables, context.player, piece) == LevelLimit::None, "裝備等級已達上限");
    return piece;
}

void raiseLevel(Context& context, Goods& piece, int level, Amount silver) {
    paySilver(context, silver);
    // The gain is taken from the old level, so this must come before piece.level is overwritten.
    // Going from 7 to 12 adds 5 to the levels gained, while the highest level is reported as 12.
    raiseCounter(context, Counter::GoodsLevelsGained, level - piece.level);
    reachCounter(context, Counter::HighestGoodsLevel, level);
    piece.level = level;
    context.reply.set("Silver", context.player.king.silver);
}

void strengthen(Context& context) {
    Goods& piece = pieceToStrengthen(context);
    // The cost is worked out from the piece before raiseLevel changes it, so it is the price of
    // leaving the present level.
    raiseLevel(context, piece, piece.level + 1, strengthenCost(context.tables, piece));
    ++piece.streak;
    context.reply.set("Gold", context.player.cost.gold).set("FailTimes", piece.failTimes);
}

void strengthenAtOneTap(Context& context) {
    require(context.player.cost.VIPlv >= oneTapVipLevel, "VIP等級不足");
    Goods& piece = pieceToStrengthen(context);
    const OneTapPlan plan = calOnekeyIntensifyFunc(context.tables, context.player, piece);
    // The level limit has been ruled out above, so a plan that gains no level means that the
    // silver does not cover even one.
    require(plan.level > piece.level, "銀兩不足");
    raiseLevel(context, piece, plan.level, plan.silver);
    context.reply.set("Grade", plan.level);
}

/// A piece gives back the common material of its kind, and a rare piece a talisman too.
void salvage(const Tables& tables, const Goods& piece, Treasure& materials) {
    // A piece with 4 stars and sagecraft level 7 gives 4 * 4 + 7 = 23 of the common material. Its
    // talismans start at 1 and grow by 1 for each full stage of enchanting.
    const int star = tables.goods.at(piece.id).star;
    const ItemCounts cost = enchantCost(tables, piece);
    materials.add(cost.front().item, star * star + piece.sagecraft.level);
    if (star >= leastEnchantStar) materials.add(cost.back().item, 1 + piece.sagecraft.level / enchantStageLevels);
}

void decompose(Context& context) {
    Amount silver = 0;
    Treasure materials;
    const std::vector<GoodsKey> pieces = context.request.keys<GoodsKey>("EquipList", ',');  // "12,7,"
    require(!pieces.empty());
    // Each piece is removed as soon as it is counted, so a key listed twice is not found the
    // second time and cannot pay out double.
    for (const GoodsKey key : pieces) {
        const Goods& piece = ownedPiece(context, key);
        require(canDecompose(context.tables, piece), "這件裝備無法分解");
        silver += decompositionYield(context.tables, piece);
        salvage(context.tables, piece, materials);
        // Comes last in the loop, because piece refers to the goods being removed and both the
        // silver and the materials are read from it.
        removeGoods(context.player, key);
    }
    // Granted after the loop as totals, so several pieces that yield the same material make one
    // award of it.
    grantSilver(context, silver);
    for (const auto& [id, count] : materials.counts) grantItem(context, id, count);
}

void payMaterials(Context& context, const Goods& piece) {
    for (const ItemCount& material : enchantCost(context.tables, piece))
        payItem(context, material.item, material.count);
}

/// Draws an extra attribute other than the one that it has.
void drawExtraAttribute(Context& context, Sagecraft& craft) {
    const auto& effects = context.tables.enchanting_sType;
    // One choice fewer is rolled when an attribute is already there, and the next line counts that
    // many steps on from it, wrapping round. With 8 kinds and kind 3 held, steps 1 to 7 lead to 4,
    // 5, 6, 7, 8, 1 and 2, never back to 3. With none held, kind 0, the step itself is the kind.
    const int step = context.random.roll(craft.extraKind > 0 ? effects.size() - 1 : effects.size());
    craft.extraKind = (craft.extraKind + step - 1) % effects.size() + 1;
    craft.valueKind = craft.extraKind <= lastFlatExtraKind ? flatValueKind : percentValueKind;
    // The value follows the enchanting stage. Stages past the end of the table use its last entry.
    craft.extraValue = effects.at(craft.extraKind).addValue.atOrLast(craft.level / enchantStageLevels);
}

void enchant(Context& context) {
    Goods& piece = requestedPiece(context);
    require(context.tables.goods.at(piece.id).star >= leastEnchantStar, "三星以上的裝備才能附魔");
    require(!isEnchantCapped(context.tables, piece), "附魔等級已達上限");
    // Paid before the sagecraft is replaced, since the cost is worked out from the piece as it
    // stands.
    payMaterials(context, piece);
    piece.sagecraft = enchantPreview(context.tables, piece);
    // Equality, not at least: the first attribute comes on reaching this level, and later levels
    // leave the choice of another to reroll.
    if (piece.sagecraft.level == enchantStageLevels) drawExtraAttribute(context, piece.sagecraft);
    context.reply.set("Sagecraft", sagecraftRow(piece.sagecraft));
}

// Costs the same materials as an enchantment at the present level, and changes the extra attribute
// while the sagecraft level stays.
void reroll(Context& context) {
    Goods& piece = requestedPiece(context);
    require(piece.sagecraft.extraKind > 0, "尚未解鎖附加屬性");
    payMaterials(context, piece);
    drawExtraAttribute(context, piece.sagecraft);
    context.reply.set("Sagecraft", sagecraftRow(piece.sagecraft));
}

}  // namespace

void addEquipment(Registry& registry) {
    registry.command("5002", strengthen);
    registry.command("5018", strengthenAtOneTap);
    registry.command("5013", decompose);
    registry.command("5015", enchant);
    registry.command("5016", reroll);
}

}  // namespace palace::realm
