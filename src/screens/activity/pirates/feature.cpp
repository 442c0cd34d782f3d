#include "screens/activity/pirates/feature.h"

#include "screens/activity/hub/event_views.h"
#include "screens/activity/pirates/invasion_view.h"
#include "screens/activity/pirates/prize_scenes.h"

namespace palace::activity {

void registerPirates(Game& game, Showcases& showcases) {
    addEventView(game, Activity::Pirates,
                 [](Game& shown, const EventHost& host) { host.place.add<InvasionView>(shown); });

    addScene<PiratePrizeScene>(game, scene::piratePrizes);
    addScene<PirateRankScene>(game, scene::pirateRanking);

    // Only the invasion's own scenes lead back to its page.
    showcases["activity.pirates"] = [](Game& shown) {
        gotoScene(shown, palace::scene::activities, {.opens = Activity::Pirates});
    };
}

}  // namespace palace::activity
