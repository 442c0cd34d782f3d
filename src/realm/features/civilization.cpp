#include "rules/civilization/civilization.h"

#include "realm/features/features.h"
#include "realm/game/payment.h"

namespace palace::realm {
namespace {

civilization::ScienceLevels sentLevels(const Context& context) {
    civilization::ScienceLevels levels;
    for (const JsonReader& count : context.request.json("Science").elements()) levels.push_back(count.integer());
    return levels;
}

/// The client sends the whole list of lit counts: either one more node of an opened tier, paid for, or one more tier,
/// free once the newest is lit far enough and the emperor stands high enough.
void advanceScience(Context& context) {
    using namespace civilization;
    const ScienceLevels& held = context.player.scienceLv;
    const ScienceLevels sent = sentLevels(context);
    const int spent = context.request.integer("Diplomacy");

    if (sent.size() == held.size() + 1) {
        const TierRefusal refusal =
            whyTierStaysShut(context.tables, held, context.player.king.level, static_cast<int>(held.size()));
        require(refusal != TierRefusal::NotNewest && sent == withTierOpened(held) && spent == 0);
        require(refusal != TierRefusal::TooFewLit, "本階文明點亮不足");
        require(refusal != TierRefusal::KingTooLow, "皇帝等級不足");
    } else {
        int tier = 1;
        while (tier <= get_Current_Civilization_Lv(context.tables, held) && sent != withNodeLit(held, tier)) ++tier;
        require(tier <= get_Current_Civilization_Lv(context.tables, held) && hasUnlitNode(context.tables, held, tier));
        require(spent == get_Need_Point(context.tables, tier));
        payDiplomacy(context, spent);
    }
    context.player.scienceLv = sent;
}

}  // namespace

void addCivilization(Registry& registry) {
    registry.command("26002", advanceScience);
}

}  // namespace palace::realm
