/*
 * Ties the invasion to the rest of the game: its page goes in as an event view, its three scenes
 * under router ids, and its boxes as showcases. InvasionView later opens those scenes by the same
 * ids, so an id changed here must change there too. The showcases put sample boxes on the current
 * scene with callbacks that do nothing, so confirming or claiming there starts no fight and grants
 * no prize.
 */
#include "screens/activity/pirates/feature.h"

#include "rules/ids.h"
#include "screens/activity/hub/event_views.h"
#include "screens/activity/pirates/battlefield_scene.h"
#include "screens/activity/pirates/invasion_view.h"
#include "screens/activity/pirates/prize_scenes.h"
#include "screens/activity/pirates/texts.h"
#include "ui/router/router.h"
#include "ui/scenes/social_scenes.h"

namespace palace::activity {

void registerPirates(Game& game, Showcases& showcases) {
    addEventView(game, Activity::Pirates,
                 [](Game& shown, const EventHost& host) { host.place.add<InvasionView>(shown); });

    addScene<BattlefieldScene>(game, scene::pirateBattlefield);
    addScene<PiratePrizeScene>(game, scene::piratePrizes);
    addScene<PirateRankScene>(game, scene::pirateRanking);

    // Only the invasion's own scenes lead back to its page.
    showcases["activity.pirates"] = [](Game& shown) { goInto(shown, way::activities, {.opens = Activity::Pirates}); };
    // The boxes of the battlefield, which come at the moments of a fight.
    showcases["activity.pirateMessage"] = [](Game& shown) {
        shown.platform.scenes().current()->add<BattleMessageBox>(shown, shown.gString[pirate_texts::killedByOther],
                                                                 [] {});
    };
    showcases["activity.pirateRevive"] = [](Game& shown) {
        shown.platform.scenes().current()->add<ReviveBox>(shown, 5, [] {});
    };
    // The two prize showcases below capture this list by copy, because their lambdas are kept in
    // the map after this function has returned.
    const std::vector<PrizeRow> prizes{{5, 0, 200, ""}, {6, 0, 60000, ""}, {1, item::levyToken, 2, ""}};
    // True picks the kill prize; the rank showcase below differs only in passing false.
    showcases["activity.pirateKill"] = [prizes](Game& shown) {
        shown.platform.scenes().current()->add<PirateResultBox>(shown, true, 3, prizes, [] {});
    };
    showcases["activity.pirateRankPrize"] = [prizes](Game& shown) {
        shown.platform.scenes().current()->add<PirateResultBox>(shown, false, 3, prizes, [] {});
    };
}

}  // namespace palace::activity
