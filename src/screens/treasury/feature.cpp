/*
 * Hooks the treasury into the game: how its items are loaded, which scene class serves which scene
 * name, and how players get in. It has to run before anything goes to these scenes or uses the way
 * in.
 */
#include "screens/treasury/feature.h"

#include "core/handlers/item_handlers.h"
#include "screens/treasury/gem_picker_scene.h"
#include "screens/treasury/gem_scene.h"
#include "screens/treasury/prop_scene.h"
#include "screens/treasury/sale_scene.h"
#include "screens/treasury/synthesis_scene.h"
#include "screens/treasury/treasure_scene.h"
#include "ui/router/loader.h"
#include "ui/router/router.h"
#include "ui/scenes/treasury_scenes.h"

namespace palace::treasury {

void registerTreasury(Game& game, Showcases& showcases) {
    addLoad(game, {load::goods, loadItems, compareItems});
    addScene<TreasureScene>(game, scene::treasury);
    addScene<SaleScene>(game, scene::decomposition);
    addScene<PropScene>(game, scene::itemBag);
    addScene<GemScene>(game, scene::gemList);
    addScene<SynthesisScene>(game, scene::gemRefinery);
    addScene<GemPickerScene>(game, scene::gemPicker);
    // Goods, beauties and ministers are requested before the scene is entered.
    addWayIn(game, way::treasury, [&game] {
        loadAndEnter(game, {load::goods, load::beauties, load::ministers}, scene::treasury);
    });
    // The showcase takes the same way in, so it gets the same loads.
    showcases["treasury"] = [](Game& shown) { goInto(shown, way::treasury); };
}

}  // namespace palace::treasury
