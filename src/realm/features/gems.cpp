// Washing and upgrading gems.

#include "realm/game/gems.h"

#include "realm/features/features.h"

namespace palace::realm {

namespace {

constexpr std::string_view noSuchGem = "找不到這顆寶石";

// Checks one material against the gem being refined and uses it up. The keys are compared first,
// so a gem cannot be spent on itself. Callers hold a reference to the refined gem across the
// erase, which must therefore leave other gems in place.
void consume(Context& context, GemKey refined, GemKey material, bool (*fits)(const Gem&, const Gem&)) {
    auto& gems = context.player.gem;
    require(material != refined && fits(gems.at(refined), owned(gems, material, noSuchGem)), "材料寶石不符合條件");
    gems.erase(material);
}

void wash(Context& context) {
    const auto key = context.request.key<GemKey>("GemID");
    Gem& gem = owned(context.player.gem, key, noSuchGem);
    consume(context, key, context.request.key<GemKey>("ConsumeID"), canWashWith);

    // Draws a whole new gem of the same kind and level, then takes over its attributes alone, so
    // the gem keeps its key.
    const Gem drawn = makeGem(context, gem.kind, gem.level);
    gem.majorAtt = drawn.majorAtt;
    gem.additiveAtt = drawn.additiveAtt;
    context.reply.set("NewAtt", gemRow(key, gem));
}

void upgrade(Context& context) {
    const auto key = context.request.key<GemKey>("GemID");
    Gem& gem = owned(context.player.gem, key, noSuchGem);
    require(gem.level < maxGemLevel, "寶石已達最高等級");
    const JsonReader materials = context.request.json("Consume");
    require(materials.size() == UpgradeMaterials{}.size());
    // An id given twice fails the second time, because its gem is already gone. All materials are
    // judged against the level before the raise.
    for (const JsonReader& id : materials.elements()) consume(context, key, GemKey{id.amount()}, canUpgradeWith);

    raiseGem(context, gem);
    context.reply.set("NewAtt", gemRow(key, gem));
}

}  // namespace

void addGems(Registry& registry) {
    registry.command("5010", wash);
    registry.command("5011", upgrade);
}

}  // namespace palace::realm
