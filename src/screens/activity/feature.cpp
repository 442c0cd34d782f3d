/*
 * Registers three loads, the hub's scene and the views of three events, then lets the farm and the
 * instance battles register their own. The view builders are only stored at this point: the hub
 * runs one each time it opens that event. The showcases are shortcuts that take the game straight
 * to a screen or box.
 */
#include "screens/activity/feature.h"

#include "core/handlers/event_handlers.h"
#include "screens/activity/banquet/banquet_view.h"
#include "screens/activity/duels/duel_view.h"
#include "screens/activity/envoy/envoy_view.h"
#include "screens/activity/farm/farm_feature.h"
#include "screens/activity/hub/activity_scene.h"
#include "screens/activity/hub/event_views.h"
#include "screens/activity/instance/feature.h"
#include "ui/router/loader.h"

namespace palace::activity {

namespace {

/// An event whose view needs no more than a way to open itself anew.
template <class ViewType>
void addSimpleView(Game& game, Activity event) {
    // Captures nothing: the game and the host come in anew with each call.
    addEventView(game, event, [](Game& shown, const EventHost& host) { host.place.add<ViewType>(shown, host.reopen); });
}

}  // namespace

void registerActivity(Game& game, Showcases& showcases) {
    addLoad(game, {load::banquet, loadBanquet, compareBanquet});
    addLoad(game, {"23001", loadSeaEnvoy, compareSeaEnvoy});
    addLoad(game, {"27001", loadInvitation});
    addScene<ActivityScene>(game, scene::activities);
    addSimpleView<BanquetView>(game, Activity::Banquet);
    addSimpleView<EnvoyView>(game, Activity::SeaEnvoy);
    // DuelView is built without a reopen callback, so addSimpleView does not fit it.
    addEventView(game, Activity::StrategyDuel,
                 [](Game& shown, const EventHost& host) { host.place.add<DuelView>(shown); });

    registerFarm(game, showcases);

    // No tap reaches the duels but the end of a duel's fight.
    showcases["activity.duels"] = [](Game& shown) {
        gotoScene(shown, scene::activities, {.opens = Activity::StrategyDuel});
    };
    registerInstance(game, showcases);
    // The box goes onto whichever scene is current when the showcase runs.
    showcases["activity.warFlag"] = [](Game& shown) { shown.platform.scenes().current()->add<WarFlagBox>(shown, 0); };
}

}  // namespace palace::activity
