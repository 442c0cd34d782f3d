#include "realm/features/features.h"
#include "realm/game/grants.h"

namespace palace::realm {
namespace {

constexpr int firstPalaces = 2;
constexpr int heroineFirstTitle = 2;

Json beautyRow(BeautyKey key, const Beauty& beauty) {
    // The client reads the rank skills from the last to the first.
    const Json titleSkills = Json::listOf(std::vector(beauty.titleSkills.rbegin(), beauty.titleSkills.rend()));
    return Json::list({key.value, beauty.beautyid, beauty.skill, beauty.lv, beauty.experience, beauty.att,
                       wireKeys(beauty.baby), beauty.intimacy, beauty.breakThroughLv, beauty.breakStarLevel,
                       beauty.titleId, beauty.etiquetteExp, titleSkills, beauty.titleSkill});
}

/// The last value is a moment on the client's own running clock, which a login starts afresh.
Json palaceRow(const Palace& palace) {
    return Json::list({palace.position, palace.level, wireKey(palace.beauty), palace.interactionsLeft, 0});
}

void loadHarem(Context& context) {
    const auto builderRow = [&](const Builder& builder) {
        return Json::list({builder.queueId, builder.position, context.timeText(builder.startTime)});
    };
    const auto fragmentRow = [](const BeautyFragment& held) { return Json::list({held.beautyid, held.count}); };
    const PlayerState& player = context.player;
    context.reply.set("BeautyList", rowsOf(player.userBeauty, beautyRow))
        .set("PalaceList", Json::listOf(player.palaceList, palaceRow))
        .set("BuilderList", Json::listOf(player.buliderList, builderRow))
        .set("BeautyFragment", Json::listOf(player.bFragment, fragmentRow))
        .set("TurnBoradNum", player.turnBoradNum);
}

void seatBeauty(Context& context, BeautyKey key, Palace& palace) {
    Beauty& beauty = context.player.userBeauty.at(key);
    palace.beauty = key;
    beauty.placeIndex = palace.position;
    beauty.addAtt = context.tables.palaceAtt.at(palace.level).charm;
}

void raiseTitle(const Tables& tables, Beauty& beauty) {
    const int skill = tables.concubineTitles.at(++beauty.titleId).skill;
    if (skill == 0) return;
    beauty.titleSkills.insert(beauty.titleSkills.begin(), skill);
    beauty.titleSkill = skill;
}

Beauty& heroine(Context& context) {
    return context.player.userBeauty.at(context.player.mainBeautyId.value());
}

void foundHarem(Context& context) {
    PlayerState& player = context.player;
    for (int position = 1; position <= firstPalaces; ++position) player.palaceList.push_back({.position = position});
    player.buliderList = {{.queueId = 1, .startTime = context.now}};

    player.mainBeautyId = grantBeauty(context, heroineId).key;
    seatBeauty(context, *player.mainBeautyId, player.palaceList.front());
    while (heroine(context).titleId < heroineFirstTitle) raiseTitle(context.tables, heroine(context));
    heroine(context).etiquetteExp = context.tables.concubineTitles.at(heroineFirstTitle + 1).etiqExp;
}

void promoteHeroine(Context& context) {
    raiseTitle(context.tables, heroine(context));
    heroine(context).etiquetteExp = 0;
}

void fillVeteranHarem(Context& context) {
    std::vector<Palace>& palaces = context.player.palaceList;
    palaces.push_back({.position = firstPalaces + 1, .level = 2});
    seatBeauty(context, grantBeauty(context, 2).key, palaces.back());
    for (const int beautyId : {7, 8, 17, 25, 29}) grantBeauty(context, beautyId);
    for (const int beautyId : {3, 9}) grantFragments(context, beautyId, 12);
}

}  // namespace

void addHarem(Registry& registry) {
    registry.command("4001", loadHarem);
    registry.command("8004", [](Context& context) { context.reply.set("AchieveBeauty", Json::list()); });
    registry.onNewRole.add(foundHarem);
    registry.onSkippedChapter[1].add(promoteHeroine);
    registry.onVeteran.add(fillVeteranHarem);
    registry.onLogin.add([](Context& context) {
        context.reply.set("BeautyCards", Json::listOf(context.player.galleryDetail.beauties));
    });
}

}  // namespace palace::realm
