/*
 * Ties CivilizationScene to scene::civilization, the key it is opened by; the showcases go unused
 * here.
 */
#include "screens/social/civilization/feature.h"

#include "screens/social/civilization/civilization_scene.h"
#include "ui/scenes/social_scenes.h"

namespace palace::civilization {

void registerCivilization(Game& game, Showcases&) {
    addScene<CivilizationScene>(game, scene::civilization);
}

}  // namespace palace::civilization
