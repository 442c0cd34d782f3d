/*
 * Connects the campaign to the game: its loads, its scene, the way in and three showcases. The way
 * in first sees to the player's progress, then loads what the map needs and enters it. The loss
 * and guide showcases set up their state by hand and go straight to a scene.
 */
#include "screens/fightScene/campaign/feature.h"

#include "core/handlers/expedition_handlers.h"
#include "screens/fightScene/campaign/map_script_scene.h"
#include "ui/router/loader.h"
#include "ui/router/router.h"
#include "ui/scenes/court_scenes.h"
#include "ui/scenes/fight_scenes.h"

namespace palace::campaign {

namespace {

// An empty result stands in for a lost fight, and the entry kind tells the map that it is entered
// from one.
void showLoss(Game& game) {
    sessionOf(game).campaignResult = {};
    gotoScene(game, scene::campaignMap, CampaignEntry::FightResult);
}

/// Opens the guide's chapter on the campaign, and the one that it leads into.
void showGuide(Game& game) {
    // Both chapters must be back at 0 before the hub is entered.
    game.help.guide[guideChapter] = game.help.guide[nextGuideChapter] = 0;
    gotoScene(game, scene::hub);
}

}  // namespace

void registerCampaign(Game& game, Showcases& showcases) {
    addLoad(game, {"7001", loadCampaign, compareCampaign});
    addLoad(game, {load::fightPlans, loadCampaignCrowds});
    addScene<MapScriptScene>(game, scene::campaignMap);
    addWayIn(game, way::campaignMap, [&game] {
        game.dataNetMod.networkRequest({
            .data = command(game, "7001", {{"FightType", 1}}),
            .isSend = !game.rt.data.script.has_value(),
            .openLoading = Veil::Open,
            .funcCallBack = steps(nothingToRead, nothingToApply,
                                  [&game] {
                                      // Runs as the last step, so the map's loads start after the
                                      // progress has been dealt with.
                                      loadAndEnter(game,
                                                   {load::fightPlans, load::ministers, load::goods, load::beauties},
                                                   scene::campaignMap, {}, Veil::Keep);
                                  }),
        });
    });
    showcases["campaign"] = [](Game& shown) { goInto(shown, way::campaignMap); };
    showcases["campaign.loss"] = showLoss;
    showcases["campaign.guide"] = showGuide;
}

}  // namespace palace::campaign
