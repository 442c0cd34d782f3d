#include "screens/court/feature.h"

#include "screens/court/hub_scene.h"
#include "screens/court/king_scene.h"
#include "screens/court/throne_room_scene.h"

namespace palace::court {

void registerCourt(Game& game, Showcases& showcases) {
    addScene<ThroneRoomScene>(game, scene::throneRoom);
    addScene<HubScene>(game, scene::hub);
    addScene<KingScene>(game, scene::king);

    showcases["hub.walkingFigures"] = [](Game& shown) {
        if (const auto hub = shown.platform.scenes().current().as<HubScene>()) hub->addWalkingFigures();
    };
}

}  // namespace palace::court
