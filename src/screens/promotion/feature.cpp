/*
 * Registers the mall and its way in, which asks the server for the draw timers first and enters
 * the scene only once they are in the player state. The timers arrive as time left and are stored
 * as starting times.
 */
#include "screens/promotion/feature.h"

#include "core/handlers/gift_handlers.h"
#include "screens/promotion/mall_scene.h"
#include "ui/router/loader.h"
#include "ui/router/router.h"
#include "ui/scenes/shop_scenes.h"

namespace palace::promotion {

namespace {

/// The mall's draw timers, read onto a copy of the player state.
PlayerState readDrawTimers(const Game& game, const Reply& reply) {
    const JsonReader row = reply["ImperialExamData"];
    const auto& tiers = game.gSetting.mall.examDraft;
    // Works back to the start of a cooldown: at 10000, with a length of 600 and 200 left, it began
    // at 9600.
    const auto cooldownBase = [&](int tier) {
        return game.serverNow() - (tiers.at(tier).coolingTime - row.at(tier).integer());
    };
    // With nothing left to wait, -1 is stored instead of a start.
    const auto runningCooldown = [&](int tier) { return row.at(tier).integer() == 0 ? -1 : cooldownBase(tier); };

    PlayerState player = game.rt.data;
    // The reply gives the free draws left, the state the number used: 5 free with 2 left stores 3.
    player.mall.examination = {{{.time1 = runningCooldown(1), .timesDay = tiers.at(1).freeTimes - row.at(0).integer()},
                                {.time1 = runningCooldown(2)},
                                {.time1 = cooldownBase(3)}}};
    player.free = row.at(4).integer();
    player.chance = row.at(5).integer();
    return player;
}

void goToMall(Game& game) {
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

}  // namespace

void registerPromotion(Game& game, Showcases& showcases) {
    addLoad(game, {load::firstPayGift, loadFirstPayGift});
    addScene<MallScene>(game, scene::mall);
    addWayIn(game, way::mall, [&game] { goToMall(game); });
    showcases["draws.guided"] = [](Game& shown) {
        // Both are reset before entering, so the way in starts with them at 0.
        shown.help.guide[2] = shown.help.guide[3] = 0;
        goInto(shown, way::mall);
    };
}

}  // namespace palace::promotion
