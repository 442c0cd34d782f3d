/*
 * Hooks the harbor into the game: its load step, its scene, and a way in that loads four sets of
 * data before it opens the scene. It also fills in two dialogs for the showcases.
 */
#include "screens/harbor/feature.h"

#include "core/handlers/expedition_handlers.h"
#include "screens/harbor/dialogs.h"
#include "screens/harbor/harbor_scene.h"
#include "ui/router/loader.h"
#include "ui/router/router.h"
#include "ui/scenes/treasury_scenes.h"

namespace palace::harbor {

void registerHarbor(Game& game, Showcases& showcases) {
    addLoad(game, {load::harbor, loadHarbor, compareHarbor});
    addScene<HarborScene>(game, scene::harbor);
    addWayIn(game, way::harbor, [&game] {
        loadChain(game, {load::harbor, load::goods, load::ministers, load::beauties}, [&game] {
            // Any nonzero value becomes 3 before the scene opens, while zero stays zero.
            if (game.rt.data.hasConquerWorld != 0) game.rt.data.hasConquerWorld = 3;
            gotoScene(game, scene::harbor);
        });
    });

    showcases["harbor.bagFull"] = [](Game& shown) { showBagFullDialog(shown, *shown.platform.scenes().current()); };
    showcases["harbor.recharge"] = [](Game& shown) { showRechargeDialog(shown, *shown.platform.scenes().current()); };
}

}  // namespace palace::harbor
