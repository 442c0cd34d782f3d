/*
 * Turns a daily task's type into a plain function that enters the matching screen, and leaves it
 * to the caller to run it. Several types share a screen: 3 and 14 both lead to the mall.
 */
#include "screens/tasksAndGift/task_router.h"

#include "ui/router/router.h"
#include "ui/scenes/court_scenes.h"
#include "ui/scenes/fight_scenes.h"
#include "ui/scenes/hanlin_scenes.h"
#include "ui/scenes/harem_scenes.h"
#include "ui/scenes/shop_scenes.h"
#include "ui/scenes/social_scenes.h"
#include "ui/scenes/treasury_scenes.h"

namespace palace::tasks {

Way goToTargetScene(int type) {
    // Lambdas that capture nothing convert to the plain function pointer Way, so these can be
    // constexpr; one that captured something would not compile here.
    constexpr Way harem = [](Game& game) { goInto(game, way::haremMap); };
    constexpr Way roster = [](Game& game) { goInto(game, way::roster); };
    constexpr Way events = [](Game& game) { goInto(game, way::activities); };
    switch (type) {
        case 1:
        case 2: return harem;
        case 3:
        case 14: return [](Game& game) { goInto(game, way::mall); };
        case 4: return roster;
        case 5:
        case 17: return [](Game& game) { goInto(game, way::nursery); };
        case 6: return [](Game& game) { goInto(game, way::harbor); };
        case 7:
        case 8: return [](Game& game) { goInto(game, way::campaignMap); };
        case 9: return [](Game& game) { goInto(game, way::treasury); };
        case 10:
        case 11: return events;
        case 12:
        case 15: return [](Game& game) { goInto(game, way::throneRoom); };
        case 13: return [](Game& game) { goInto(game, way::rankings); };
        case 16: return [](Game& game) { goInto(game, way::arena); };
        // Callers must test for null before the call, since an unlisted type has no screen to
        // enter.
        default: return nullptr;
    }
}

}  // namespace palace::tasks
