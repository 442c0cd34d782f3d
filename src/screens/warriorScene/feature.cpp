/*
 * Registers the arena's scene and the way into it. Entering first asks for the ranking, then keeps
 * it, then loads ministers, goods and beauties and shows the scene. The ranking must be kept
 * first, because `ArenaScene` draws it while being built.
 */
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
            .funcCallBack = steps(
                [&game](const Reply& reply) { return readRanking(game, reply); },
                [](const std::function<void()>& keep) {
                    // Calling an empty `std::function` would throw.
                    if (keep) keep();
                },
                [&game] {
                    loadAndEnter(game, {load::ministers, load::goods, load::beauties}, scene::arena, {}, Veil::Keep);
                }),
        });
    });
}

}  // namespace palace::arena
