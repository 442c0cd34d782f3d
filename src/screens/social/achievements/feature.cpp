/*
 * Ties the achievement scene to its key in the game's scenes; the showcases passed in stay
 * untouched.
 */
#include "screens/social/achievements/feature.h"

#include "screens/social/achievements/achievement_scene.h"
#include "ui/scenes/social_scenes.h"

namespace palace::achievements {

void registerAchievements(Game& game, Showcases&) {
    addScene<AchievementScene>(game, scene::achievements);
}

}  // namespace palace::achievements
