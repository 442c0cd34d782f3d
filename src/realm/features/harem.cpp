#include "realm/features/features.h"
#include "realm/game/grants.h"
#include "rules/harem/palaces.h"
#include "rules/harem/ranks.h"

namespace palace::realm {
namespace {

constexpr int firstPalaces = 2;
constexpr int heroineFirstTitle = 2;
constexpr Amount veteranEtiquette = 6000;  // enough to reach the first of the high ranks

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

void changeOccupant(Context& context) {
    PlayerState& player = context.player;
    const int position = context.request.integer("PalacePos");
    require(position >= 1 && position <= std::ssize(player.palaceList), "這座宮殿尚未建成");
    const bool isOccupied = harem::palaceAt(player, position).beauty.has_value();
    const auto key = context.request.optionalKey<BeautyKey>("BeautyID");
    if (!key) {
        require(isOccupied, "這座宮殿無人居住");
        return harem::emptyPalace(player, position);
    }
    require(!isOccupied, "這座宮殿已有佳麗居住");
    require(!owned(player.userBeauty, *key).isConcubine(), "這位佳麗已有寢宮");
    harem::seatBeauty(context.tables, player, *key, position);
}

/// A promotion spends the etiquette that the new rank asks for.
void raiseTitle(const Tables& tables, Beauty& beauty) {
    const int rank = harem::nextTitleIndex(beauty.titleId);
    const ConcubineTitleRow& title = tables.concubineTitles.at(rank);
    const Amount left = std::max<Amount>(beauty.etiquetteExp - title.etiqExp, 0);
    harem::applyPromotion(beauty, {.rank = rank, .etiquetteLeft = left, .skill = title.skill});
}

Beauty& namedBeauty(Context& context) {
    return owned(context.player.userBeauty, context.request.key<BeautyKey>("BeautyID"));
}

void promote(Context& context) {
    Beauty& beauty = namedBeauty(context);
    const harem::PromotionBar bar = harem::promotionBar(context.tables, context.player, beauty);
    require(bar != harem::PromotionBar::HighestRank, "已是最高妃位");
    require(bar != harem::PromotionBar::NoPlace, "妃位已滿");
    require(bar != harem::PromotionBar::TooLittleEtiquette, "禮儀值不足");
    raiseTitle(context.tables, beauty);
    context.reply.set("PrincessPosition", beauty.titleId)
        .set("Etiquette", beauty.etiquetteExp)
        .set("PPSkill", beauty.titleSkill);
}

void demote(Context& context) {
    Beauty& beauty = namedBeauty(context);
    require(beauty.titleId >= harem::firstHighRank, "這個妃位無須退位");
    beauty.titleId = harem::rankAfterDemotion;
    context.reply.set("PrincessPosition", beauty.titleId);
}

Beauty& heroine(Context& context) {
    return context.player.userBeauty.at(context.player.mainBeautyId.value());
}

void foundHarem(Context& context) {
    PlayerState& player = context.player;
    for (int position = 1; position <= firstPalaces; ++position) player.palaceList.push_back({.position = position});
    player.buliderList = {{.queueId = 1, .startTime = context.now}};

    player.mainBeautyId = grantBeauty(context, heroineId).key;
    harem::seatBeauty(context.tables, player, *player.mainBeautyId, 1);
    while (heroine(context).titleId < heroineFirstTitle) raiseTitle(context.tables, heroine(context));
    heroine(context).etiquetteExp = context.tables.concubineTitles.at(heroineFirstTitle + 1).etiqExp;
}

void promoteHeroine(Context& context) {
    raiseTitle(context.tables, heroine(context));
}

void fillVeteranHarem(Context& context) {
    std::vector<Palace>& palaces = context.player.palaceList;
    palaces.push_back({.position = firstPalaces + 1, .level = 2});
    harem::seatBeauty(context.tables, context.player, grantBeauty(context, 2).key, palaces.back().position);
    heroine(context).etiquetteExp = veteranEtiquette;
    for (const int beautyId : {7, 8, 17, 25, 29}) grantBeauty(context, beautyId);
    for (const int beautyId : {3, 9}) grantFragments(context, beautyId, 12);
}

}  // namespace

void addHarem(Registry& registry) {
    registry.command("4001", loadHarem);
    registry.command("4002", changeOccupant);
    registry.command("4015", promote);
    registry.command("4017", demote);
    registry.command("8004", [](Context& context) { context.reply.set("AchieveBeauty", Json::list()); });
    registry.onNewRole.add(foundHarem);
    registry.onSkippedChapter[1].add(promoteHeroine);
    registry.onVeteran.add(fillVeteranHarem);
    registry.onLogin.add([](Context& context) {
        context.reply.set("BeautyCards", Json::listOf(context.player.galleryDetail.beauties));
    });
}

}  // namespace palace::realm
