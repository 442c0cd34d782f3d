/*
 * Hooks the court into the game: one load, three scenes, two ways in that switch to the throne
 * room and the king's page, and one showcase.
 */
#include "screens/court/feature.h"

#include "core/handlers/load_handlers.h"
#include "core/handlers/login_snapshot.h"
#include "screens/court/hub_scene.h"
#include "screens/court/king_scene.h"
#include "screens/court/throne_room_scene.h"
#include "ui/router/router.h"
#include "ui/scenes/court_scenes.h"

namespace palace::court {

void registerCourt(Game& game, Showcases& showcases) {
    addLoad(game, {"2001", loadLevy});
    addScene<ThroneRoomScene>(game, scene::throneRoom);
    addScene<HubScene>(game, scene::hub);
    addScene<KingScene>(game, scene::king);
    addWayIn(game, way::throneRoom, [&game] { gotoScene(game, scene::throneRoom); });
    addWayIn(game, way::king, [&game] { gotoScene(game, scene::king); });

    // Looks up the scene at the moment it runs, and does nothing unless that is the hub.
    showcases["hub.walkingFigures"] = [](Game& shown) {
        if (const auto hub = shown.platform.scenes().current().as<HubScene>()) hub->addWalkingFigures();
    };
}

}  // namespace palace::court
