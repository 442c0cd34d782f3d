#include "realm/features/features.h"
#include "realm/game/context.h"
#include "rules/acquisition.h"
#include "rules/levelling.h"

namespace palace::realm {
namespace {

/// A veteran's beauty who stands at the level cap, so that a duplicate of her turns into pills.
constexpr int cappedBeauty = 7;

void raiseToCap(Context& context) {
    const auto key = isBeautyHave(context.player, cappedBeauty);
    if (!key) return;
    const BeautyRow& row = context.tables.beauty.at(cappedBeauty);
    Beauty& beauty = context.player.userBeauty.at(*key);
    beauty.lv = levelCap(context.tables, context.player);
    beauty.experience = 0;
    beauty.att = row.att + row.attAdd * (beauty.lv - 1.0);
}

}  // namespace

void addBeautyClaims(Registry& registry) {
    registry.onVeteran.add(raiseToCap);
}

}  // namespace palace::realm
