/*
 * Registers `RankScene` under `scene::rankings`, the id by which the game opens it.
 */
#include "screens/social/rankings/feature.h"

#include "screens/social/rankings/rank_scene.h"
#include "ui/scenes/social_scenes.h"

namespace palace::rankings {

void registerRankings(Game& game, Showcases&) {
    addScene<RankScene>(game, scene::rankings);
}

}  // namespace palace::rankings
