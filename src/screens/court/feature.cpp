#include "screens/court/feature.h"

#include "screens/court/king_scene.h"
#include "ui/scenes/court_scenes.h"

namespace palace::court {

void registerCourt(Game& game, Showcases&) {
    addScene<KingScene>(game, scene::king);
}

}  // namespace palace::court
