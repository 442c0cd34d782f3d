#include "screens/activity/instance/feature.h"

#include "screens/activity/defence_reports/defence_reports_scene.h"
#include "screens/activity/hub/event_views.h"
#include "screens/activity/instance/instance_view.h"

namespace palace::activity {

void registerInstance(Game& game, Showcases& showcases) {
    addEventView(game, Activity::Instance,
                 [](Game& shown, const EventHost& host) { host.place.add<InstanceView>(shown); });
    addScene<DefenceReportsScene>(game, scene::duelReports);

    // No tap reaches the instance battles but the end of one of their fights.
    showcases["activity.instance"] = [](Game& shown) {
        gotoScene(shown, scene::activities, {.opens = Activity::Instance});
    };
}

}  // namespace palace::activity
