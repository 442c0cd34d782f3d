/*
 * Computes, source by source, what a minister gains from level, office, equipment, enchantments,
 * scrolls, fostering, gems and consort ranks. The functions read the tables and the minister's
 * input and return fresh sums; nothing is stored. Office and consort ranks scale the basic
 * attributes, so they compute those first. Rounding is part of the rules: some sources floor their
 * result and others leave fractions, so moving a floor can change the totals.
 */
#include "rules/contributions.h"

#include <algorithm>
#include <cmath>

namespace palace {
namespace {

// Fills the front of the list, so the main attributes must come first in the order of `values`.
Attributes toAttributes(const MainAttributes& main) {
    Attributes all;
    std::ranges::copy(main, all.values.begin());
    return all;
}

/// The factors are applied one after the other, since their product may round differently.
double withStarFactor(double value, const MinisterRow& row, int gainedStars) {
    // The factor depends on the star level together with the stars gained: a 3-star row with one
    // gained uses `xishu4`, with two both factors, and a 4-star row with one `xishu5`. Other
    // combinations leave the value as it is.
    if (row.starLevel == 3 && gainedStars == 1) return value * row.xishu4;
    if (row.starLevel == 3 && gainedStars == 2) return value * row.xishu4 * row.xishu5;
    if (row.starLevel == 4 && gainedStars == 1) return value * row.xishu5;
    return value;
}

/// Where an enchantment's extra bonus lands; null for a kind that has no place.
double* extraBonusOf(EnchantAtt& enchant, int extraKind) {
    constexpr int groupSize = 4;
    // Without this, kind 0 would give a remainder of -1, which turns into a huge index.
    if (extraKind < 1) return nullptr;
    // Kinds run in groups of four: 1 to 4 are the attributes after the basic ones, 5 to 8
    // resistances, 9 to 12 inflictions. Kind 6 gives group 1 and place 1, the resistance to stun.
    const auto inGroup = static_cast<std::size_t>((extraKind - 1) % groupSize);
    switch ((extraKind - 1) / groupSize) {
        case 0: return &enchant.att.values[basicAttributes.size() + inGroup];
        case 1: return &enchant.statusResist[inGroup];
        case 2: return &enchant.statusInflict[inGroup];
        default: return nullptr;
    }
}

template <std::size_t Size>
void addAndFloor(std::array<double, Size>& sum, const std::array<double, Size>& more) {
    // The floor is taken after each addition, not once at the end, so the running sum stays whole.
    for (std::size_t i = 0; i < Size; ++i) sum[i] = std::floor(sum[i] + more[i]);
}

void addGemEffects(const Tables& tables, const std::vector<GemEffect>& effects, Table<double>& sum) {
    for (const GemEffect& effect : effects) {
        const GemEffectRow* row = tables.gem_sType.find(effect.kind);
        // Effects of an unknown kind, or of a row that is neither flat nor a percentage, are left
        // out of the sum.
        if (row && (row->addType == AddType::Flat || row->addType == AddType::Percent)) {
            sum.at(effect.kind) += effect.value;
        }
    }
}

}  // namespace

Attributes ministerBasicAtt(const Tables& tables, const MinisterStatInput& minister) {
    Attributes basic;
    const MinisterRow* row = tables.minister.find(minister.ministerid);
    if (!row) return basic;

    // Level 1 without break-throughs is the base, and a break-through counts as one more level:
    // level 10 with 2 break-throughs gives 11 steps.
    const double steps = static_cast<double>(minister.lv) + minister.breakThroughLv - 1;
    for (const Attribute a : allAttributes) basic[a] = row->att[a] + steps * row->attadd[a];
    for (const Attribute a : basicAttributes) basic[a] = withStarFactor(basic[a], *row, minister.breakStarLevel);
    // Rounded once, after the star factors, so that they work on the unrounded value.
    for (double& value : basic.values) value = std::floor(value);
    return basic;
}

Attributes ministerBasicAtt(const Tables& tables, const Minister& minister) {
    return ministerBasicAtt(tables, MinisterStatInput{.ministerid = minister.id,
                                                      .lv = minister.lv,
                                                      .breakThroughLv = minister.breakThroughLv,
                                                      .breakStarLevel = minister.breakStarLevel});
}

Attributes getPositionAtt(const Tables& tables, const MinisterStatInput& minister) {
    const OfficeRow* office = tables.ministerOfficer.find(minister.position);
    if (!office) return {};

    const Attributes basic = ministerBasicAtt(tables, minister);
    Attributes added = office->att;
    // For basic attributes the office holds a percentage of which 100 is neutral: a basic 250 at
    // 120 adds 50. The other attributes keep the office's own amounts from the copy above.
    for (const Attribute a : basicAttributes) added[a] = basic[a] * (office->att[a] - 100) / 100;
    // Floor goes away from zero for a loss: a basic 255 at 90 gives -25.5, stored as -26.
    for (double& value : added.values) value = std::floor(value);
    return added;
}

double goodsValue(const Tables& tables, const Goods& piece) {
    const GoodsRow* row = tables.goods.find(piece.id);
    // The row's value is that of level 1, so a piece at level 5 adds `attAdd` four times.
    return row ? row->att + (piece.level - 1.0) * row->attAdd : 0;
}

Attributes ministerEquipmentAtt(const Tables& tables, const MinisterStatInput& minister) {
    Attributes added;
    for (std::size_t slot = 0; slot < minister.equipment.size(); ++slot) {
        // The slot number is also the attribute's index, so the order of the equipment decides
        // what a piece raises.
        added.values[slot] = std::floor(goodsValue(tables, minister.equipment[slot]));
    }
    return added;
}

EnchantAtt getEquipment_EnchantingAtt(const Tables& tables, int kind, const Goods& piece) {
    EnchantAtt added;
    const Sagecraft& enchant = piece.sagecraft;
    if (!tables.goods.contains(piece.id) || enchant.level <= 0) return added;

    // Starts from the unrounded value of the piece and floors the product alone. Flooring the
    // value first could lose a point.
    added.att[static_cast<Attribute>(kind)] = std::floor(goodsValue(tables, piece) * (enchant.percent / 100));
    double* extra = extraBonusOf(added, enchant.extraKind);
    if (extra && enchant.extraValue > 0) *extra = enchant.extraValue;
    return added;
}

EnchantAtt minister_EnchantingAtt(const Tables& tables, const MinisterStatInput& minister) {
    EnchantAtt sum;
    int kind = 0;
    for (const Goods& piece : minister.equipment) {
        // Kinds count from 1 in slot order, so the increment must come before the call.
        const EnchantAtt added = getEquipment_EnchantingAtt(tables, ++kind, piece);
        addAndFloor(sum.att.values, added.att.values);
        addAndFloor(sum.statusResist, added.statusResist);
        addAndFloor(sum.statusInflict, added.statusInflict);
    }
    return sum;
}

Attributes ministerStrategyAtt(const Tables& tables, const MinisterStatInput& minister) {
    Attributes sum;
    for (const Strategy& scroll : minister.strategyList) {
        const StrategyRow* row = tables.strategy.find(scroll.id);
        if (!row) continue;
        // Scrolls are summed with their fractions; nothing is floored here.
        for (const Attribute a : allAttributes) sum[a] += row->att[a] + (scroll.level - 1.0) * row->attAdd[a];
    }
    return sum;
}

Attributes getFosterAtt(const MinisterStatInput& minister) {
    return toAttributes(minister.fosterAddAtt);
}

Table<double> gemAttCountFun(const Tables& tables, const MinisterStatInput& minister) {
    // One zero for each row of `gem_sType`, so that an effect's kind can address its sum directly.
    Table<double> sum = std::vector<double>(tables.gem_sType.rows().size());
    addGemEffects(tables, minister.majorAtt, sum);
    addGemEffects(tables, minister.additiveAtt, sum);
    return sum;
}

Attributes getTitles_mAtt(const Tables& tables, const MinisterStatInput& minister) {
    const Attributes basic = ministerBasicAtt(tables, minister);
    Attributes added = toAttributes(minister.bTitle_mAtt);
    // For basic attributes the input is a rate on the floored basic value, and the rest pass
    // through as plain amounts.
    for (const Attribute a : basicAttributes) added[a] *= basic[a];
    return added;
}

}  // namespace palace
