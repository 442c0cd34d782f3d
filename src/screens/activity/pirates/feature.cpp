#include "screens/activity/pirates/feature.h"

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
    // The word that the boss has fallen to another's blow comes only when the others are quicker.
    showcases["activity.pirateMessage"] = [](Game& shown) {
        const auto texts = shown.gString[pirate_texts::killedByOther];
        shown.platform.scenes().current()->add<BattleMessageBox>(shown, texts, [] {});
    };
}

}  // namespace palace::activity
