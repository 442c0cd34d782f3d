#include "ui/router/router.h"

#include "core/daily_resets.h"
#include "ui/boxes/toast.h"
#include "ui/router/loader.h"
#include "ui/scenes/court_scenes.h"
#include "ui/scenes/fight_scenes.h"
#include "ui/scenes/shop_scenes.h"
#include "ui/scenes/treasury_scenes.h"
#include "ui/view.h"

namespace palace {

namespace {

constexpr TextId civilizationOpensAt{"gotoScene", 1};
constexpr TextId civilizationOpensAtEnd{"gotoScene", 2};

template <class Params>
void loadAndEnter(Game& game, std::vector<std::string_view> codes, SceneId<Params> id, Params params = {},
                  Veil first = Veil::Open) {
    const auto enter = [&game, id, params] { gotoScene(game, id, params); };
    loadChain(game, std::move(codes), enter, first);
}

template <class Params>
void clickAndEnter(Game& game, SceneId<Params> id, Params params = {}) {
    game.gMusic.play(Sound::btnTouch);
    gotoScene(game, id, params);
}

template <class Params>
void enterBeautyScreen(Game& game, SceneId<Params> id, Params params = {}) {
    game.gMusic.play(Sound::btnTouch);
    loadAndEnter(game, {load::children, load::beauties, load::beautyClaims}, id, params);
}

/// The hub's spotlight has led the player here; the next screen shows its own.
void leaveGuideStep(Game& game, int chapter) {
    if (game.help.isOpen(chapter)) game.help.helpView.remove();
}

/// The mall's draw timers, read onto a copy of the player state.
PlayerState readDrawTimers(const Game& game, const Reply& reply) {
    const JsonReader row = reply["ImperialExamData"];
    const auto& tiers = game.gSetting.mall.examDraft;
    const auto cooldownBase = [&](int tier) {
        return game.serverNow() - (tiers.at(tier).coolingTime - row.at(tier).integer());
    };
    const auto runningCooldown = [&](int tier) { return row.at(tier).integer() == 0 ? -1 : cooldownBase(tier); };

    PlayerState player = game.rt.data;
    player.mall.examination = {{{.time1 = runningCooldown(1), .timesDay = tiers.at(1).freeTimes - row.at(0).integer()},
                                {.time1 = runningCooldown(2)},
                                {.time1 = cooldownBase(3)}}};
    player.free = row.at(4).integer();
    player.chance = row.at(5).integer();
    return player;
}

}  // namespace

void goToThroneRoomScene(Game& game) {
    gotoScene(game, scene::throneRoom);
}

void goTokingScene(Game& game) {
    gotoScene(game, scene::king);
}

void goToTreasureScene(Game& game) {
    loadAndEnter(game, {load::goods, load::beauties, load::ministers}, scene::treasury);
}

void goToHarborScene(Game& game) {
    loadChain(game, {load::harbor, load::goods, load::ministers, load::beauties}, [&game] {
        if (game.rt.data.hasConquerWorld != 0) game.rt.data.hasConquerWorld = 3;
        gotoScene(game, scene::harbor);
    });
}

void goToHanLinScene(Game& game, HanlinEntry entry) {
    const auto nextListener = [&game, audio = entry.audio && !entry.other](const std::function<void()>& draw) {
        if (audio) game.gMusic.playFile("music/gotohanlin.mp3");
        if (draw) draw();
    };
    if (entry.other) return gotoScene(game, scene::lineup, {nextListener, entry.other, entry.backListener});

    loadChain(game, {load::ministers, load::beauties, load::affairs, load::goods}, [&game, entry, nextListener] {
        game.rt.data.mListOptions = {};
        gotoScene(game, entry.opensLineup ? scene::lineup : scene::roster, {nextListener});
    });
}

void goToZhengwuScene(Game& game) {
    loadAndEnter(game, {load::affairs, load::ministers}, scene::affairs);
}

void goToFosterScene(Game& game) {
    gotoScene(game, scene::foster);
}

void goToMapScriptScene(Game& game) {
    game.dataNetMod.networkRequest({
        .data = command(game, "7001", {{"FightType", 1}}),
        .isSend = !game.rt.data.script.has_value(),
        .openLoading = Veil::Open,
        .funcCallBack = steps(nothingToRead, nothingToApply,
                              [&game] {
                                  loadAndEnter(game, {load::fightPlans, load::ministers, load::goods, load::beauties},
                                               scene::campaignMap, {}, Veil::Keep);
                              }),
    });
}

void goToShangwuge(Game& game) {
    game.dataNetMod.networkRequest({
        .data = command(game, "24001"),
        .openLoading = Veil::Open,
        .funcCallBack = steps(
            [&game](const Reply& reply) {
                const auto& setPaiwei = game.state<RouterHooks>().setPaiwei;
                return setPaiwei ? setPaiwei(reply) : std::function<void()>{};
            },
            [](const std::function<void()>& keep) {
                if (keep) keep();
            },
            [&game] {
                loadAndEnter(game, {load::ministers, load::goods, load::beauties}, scene::arena, {}, Veil::Keep);
            }),
    });
}

void goToHarmOpenScene(Game& game, HaremMapParams params) {
    const auto enter = [&game, params] {
        game.gMusic.stopAll();
        game.gMusic.play(Sound::btnTouch);
        game.gMusic.play(Sound::heramOpen);
        cleanData(game);
        gotoScene(game, scene::haremMap, params);
    };
    loadChain(game, {load::children, load::goods, load::beauties}, enter, Veil::Keep);
}

void gotoChuxiugong(Game& game, BeautyHallParams params) {
    enterBeautyScreen(game, scene::beautyHall, params);
}

void goTobeautyMallScene(Game& game) {
    enterBeautyScreen(game, scene::beautyClaims);
}

void bFragmentScene(Game& game) {
    enterBeautyScreen(game, scene::beautyFragments);
}

void goToPrinceScene(Game& game) {
    loadAndEnter(game, {load::children, load::beauties}, scene::nursery);
}

void goToMallScene(Game& game) {
    game.dataNetMod.networkRequest({
        .data = command(game, "8006"),
        .openLoading = Veil::UntilReply,
        .funcCallBack = steps([&game](const Reply& reply) { return readDrawTimers(game, reply); },
                              [&game](PlayerState player) { game.rt.data = std::move(player); },
                              [&game] {
                                  leaveGuideStep(game, 2);
                                  gotoScene(game, scene::mall);
                              }),
    });
}

void goToPromotionScene(Game& game) {
    loadAndEnter(game, {load::rechargeEvent, load::ministers, load::beauties, load::goods}, scene::promotions);
}

void goToRechargeSceneForTreasure(Game& game) {
    loadAndEnter(game, {load::rechargeEvent, load::beauties, load::goods}, scene::recharge);
}

void goToActivityScene(Game& game, ActivityParams params) {
    loadAndEnter(
        game, {load::openActivities, load::banquet, load::rechargeEvent, load::ministers, load::beauties, load::goods},
        scene::activities, params);
}

void goToMailScene(Game& game) {
    gotoScene(game, scene::duelReports);
}

void goToRankScene(Game& game) {
    clickAndEnter(game, scene::rankings);
}

void goToAchieveScene1(Game& game) {
    clickAndEnter(game, scene::achievements);
}

void goToGalleryScene(Game& game, GalleryParams params) {
    clickAndEnter(game, scene::gallery, params);
}

void goToGiftsScene(Game& game) {
    gotoScene(game, scene::mail);
}

void goTodailyTaskScene(Game& game) {
    leaveGuideStep(game, 7);
    gotoScene(game, scene::tasks);
}

void goToCivilization(Game& game) {
    const int needed = game.gSetting.science.at(1).kinglv;
    if (game.rt.data.king.level >= needed) return gotoScene(game, scene::civilization);
    prompt(game, game.gString[civilizationOpensAt] + std::to_string(needed) + game.gString[civilizationOpensAtEnd]);
}

}  // namespace palace
