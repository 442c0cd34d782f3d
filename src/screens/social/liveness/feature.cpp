#include "screens/social/liveness/feature.h"

#include "screens/social/liveness/liveness_scene.h"
#include "screens/social/liveness/scenes.h"

namespace palace::liveness {

/// No other screen enters it.
void registerLiveness(Game& game, Showcases&) {
    addScene<LivenessScene>(game, scene::liveness);
}

}  // namespace palace::liveness
