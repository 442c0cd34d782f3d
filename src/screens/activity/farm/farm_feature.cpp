/*
 * Wires the farm into the program: its view joins the events hub under `Activity::ResourceFarm`,
 * and its three scenes are registered under the ids that `gotoScene` takes. Two showcases open the
 * farm and its rules box directly.
 */
#include "screens/activity/farm/farm_feature.h"

#include "screens/activity/farm/farm_view.h"
#include "screens/activity/farm/raid_scene.h"
#include "screens/activity/farm/report_scene.h"
#include "screens/activity/farm/seed_scene.h"
#include "screens/activity/hub/event_views.h"

namespace palace::activity {

void registerFarm(Game& game, Showcases& showcases) {
    addEventView(game, Activity::ResourceFarm,
                 [](Game& shown, const EventHost& host) { host.place.add<FarmView>(shown, host.params.nLastId); });
    addScene<SeedScene>(game, scene::seedChoice);
    addScene<RaidScene>(game, scene::farmRaids);
    addScene<RaidReportScene>(game, scene::raidReports);

    // Only the farm's own screens return to it.
    showcases["activity.farm"] = [](Game& shown) {
        gotoScene(shown, palace::scene::activities, {.opens = Activity::ResourceFarm});
    };
    // No farm reply is at hand here, so the box shows the default rate.
    showcases["activity.farmRules"] = [](Game& shown) {
        shown.platform.scenes().current()->add<FarmRulesBox>(shown, defaultProtectRate);
    };
}

}  // namespace palace::activity
