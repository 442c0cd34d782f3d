#include "screens/warriorScene/feature.h"

#include "screens/warriorScene/arena_actions.h"
#include "screens/warriorScene/arena_scene.h"
#include "ui/router/loader.h"
#include "ui/router/router.h"
#include "ui/scenes/fight_scenes.h"

namespace palace::arena {

void registerArena(Game& game, Showcases&) {
    addScene<ArenaScene>(game, scene::arena);
    addWayIn(game, way::arena, [&game] {
        game.dataNetMod.networkRequest({
            .data = command(game, "24001"),
            .openLoading = Veil::Open,
            .funcCallBack =
                [&game](const Reply& reply) {
                    keepRanking(game, reply);
                    loadAndEnter(game, {load::ministers, load::goods, load::beauties}, scene::arena, {}, Veil::Keep);
                },
        });
    });
}

}  // namespace palace::arena
