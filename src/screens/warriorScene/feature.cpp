#include "screens/warriorScene/feature.h"

#include "screens/warriorScene/arena_actions.h"
#include "screens/warriorScene/arena_scene.h"
#include "ui/router/router.h"
#include "ui/scenes/fight_scenes.h"

namespace palace::arena {

void registerArena(Game& game) {
    addScene<ArenaScene>(game, scene::arena);
    game.state<RouterHooks>().setPaiwei = [&game](const Reply& reply) { return readRanking(game, reply); };
}

}  // namespace palace::arena
