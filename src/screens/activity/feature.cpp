#include "screens/activity/feature.h"

#include "screens/activity/banquet/banquet_view.h"
#include "screens/activity/duels/duel_view.h"
#include "screens/activity/envoy/envoy_view.h"
#include "screens/activity/hub/activity_scene.h"
#include "screens/activity/hub/event_views.h"

namespace palace::activity {

namespace {

/// An event whose view needs no more than a way to open itself anew.
template <class ViewType>
void addSimpleView(Game& game, Activity event) {
    addEventView(game, event, [](Game& shown, const EventHost& host) { host.place.add<ViewType>(shown, host.reopen); });
}

}  // namespace

void registerActivity(Game& game, Showcases&) {
    addScene<ActivityScene>(game, scene::activities);
    addSimpleView<BanquetView>(game, Activity::Banquet);
    addSimpleView<EnvoyView>(game, Activity::SeaEnvoy);
    addEventView(game, Activity::StrategyDuel,
                 [](Game& shown, const EventHost& host) { host.place.add<DuelView>(shown); });
}

}  // namespace palace::activity
