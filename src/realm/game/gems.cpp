/*
 * Makes gems, raises them and writes their reply rows. An effect's value is derived from its kind
 * and a level: the gem's own level for main attributes, and the lower extra stage for additional
 * ones. Both making and raising end by filling the extra slots which the level has opened.
 */
#include "realm/game/gems.h"

namespace palace::realm {
namespace {

constexpr std::array<const char*, gemKinds> gemNames{"紅玉", "藍晶", "翡翠", "琥珀"};
constexpr int extraSlots = 3;

double worthPerLevel(const Tables& tables, int effectKind) {
    // An attack effect at level 3 is worth 120, a percentage one 3.
    if (tables.gem_sType.at(effectKind).addType == AddType::Percent) return 1;
    switch (static_cast<Attribute>(effectKind)) {
        case Attribute::Attack: return 40;
        case Attribute::Defence: return 25;
        case Attribute::Troops: return 150;
        default: return 2;
    }
}

void fillExtraSlots(Context& context, Gem& gem) {
    const int stage = gem.level / gemLevelsPerExtra;
    // With two levels to an extra, a level 5 gem has stage 2 and so two extras; openSlots, set to
    // 3 by makeGem, caps them. Kinds are drawn independently and may repeat.
    while (std::ssize(gem.additiveAtt) < std::min(gem.openSlots, stage)) {
        const int effectKind = context.random.roll(context.tables.gem_sType.size());
        gem.additiveAtt.push_back(gemEffectAt(context.tables, effectKind, stage));
    }
}

}  // namespace

GemEffect gemEffectAt(const Tables& tables, int effectKind, int level) {
    return {effectKind, worthPerLevel(tables, effectKind) * level};
}

Gem makeGem(Context& context, int kind, int level) {
    // Also keeps kind - 1 within gemNames below.
    require(kind >= 1 && kind <= gemKinds && level >= 1 && level <= maxGemLevel);
    const Tables& tables = context.tables;
    Gem gem{
        .id = kind,
        .kind = kind,
        .name = gemNames.at(static_cast<std::size_t>(kind - 1)),
        .imgId = kind,
        .level = level,
        .majorAtt = {gemEffectAt(tables, static_cast<int>(context.random.pick(basicAttributes)), level)},
        .openSlots = extraSlots,
    };
    fillExtraSlots(context, gem);
    return gem;
}

void raiseGem(Context& context, Gem& gem) {
    ++gem.level;
    for (GemEffect& effect : gem.majorAtt) effect = gemEffectAt(context.tables, effect.kind, gem.level);
    for (GemEffect& effect : gem.additiveAtt) {
        // Existing extras are recomputed first; fillExtraSlots then draws a new one at the same
        // stage, if there is room.
        effect = gemEffectAt(context.tables, effect.kind, gem.level / gemLevelsPerExtra);
    }
    fillExtraSlots(context, gem);
}

Json effectRows(const std::vector<GemEffect>& effects) {
    return Json::listOf(effects, [](const GemEffect& effect) { return Json::list({effect.kind, effect.value}); });
}

Json gemRow(GemKey key, const Gem& gem) {
    return Json::list({key.value, gem.id, gem.kind, gem.name, gem.imgId, gem.level, effectRows(gem.majorAtt),
                       effectRows(gem.additiveAtt), wireKey(gem.wearer), gem.openSlots});
}

}  // namespace palace::realm
