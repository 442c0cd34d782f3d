#include "realm/features/features.h"
#include "realm/game/grants.h"

namespace palace::realm {
namespace {

std::size_t chapterCount(const Context& context) {
    return static_cast<std::size_t>(context.tables.chapterCount);
}

void loadCampaign(Context& context) {
    const auto byChapter = [](const std::vector<StrongholdCounts>& chapters) {
        return Json::listOf(chapters, [](const StrongholdCounts& counts) { return Json::listOf(counts); });
    };
    PlayerState& player = context.player;
    const CampaignProgress& progress = player.script.value();
    context.reply.set("FightSchedule", Json::list({progress.chapter, progress.stronghold}))
        .set("FightTimes", byChapter(player.strongholdCount))
        .set("EliteSchedule", Json::listOf(player.scriptJY))
        .set("EliteTimes", byChapter(player.strongholdCountJY));
}

void countPlayersByChapter(Context& context) {
    std::vector<int> counts(chapterCount(context));
    for (const Role& role : context.world.roles()) {
        const auto chapter = static_cast<std::size_t>(role.player.script.value().chapter);
        if (chapter <= counts.size()) ++counts[chapter - 1];
    }
    context.reply.set("FightPlanCount", Json::listOf(counts));
}

void renewFights(Context& context) {
    PlayerState& player = context.player;
    player.scriptJY.resize(chapterCount(context), 1);
    player.strongholdCount.assign(chapterCount(context), StrongholdCounts(strongholdCountsPerChapter));
    player.strongholdCountJY = player.strongholdCount;
}

void winFirstFight(Context& context) {
    context.player.script = {.chapter = 1, .stronghold = 2};
    grantKingExperience(context, context.kingRow().warExp);
}

}  // namespace

void addCampaign(Registry& registry) {
    registry.command("7001", loadCampaign);
    registry.command("7005", countPlayersByChapter);
    registry.onNewRole.add([](Context& context) { context.player.script.emplace(); });
    registry.onSkippedChapter[5].add(winFirstFight);
    registry.onVeteran.add([](Context& context) { context.player.script = {.chapter = 3, .stronghold = 1}; });
    registry.onNewDay.add(renewFights);
    registry.onLogin.add(
        [](Context& context) { context.reply.set("MultPower", Json::listOf(context.player.expMultiple)); });
}

}  // namespace palace::realm
