#include "screens/hanlin/training_feature.h"

#include "screens/hanlin/affairs/affairs_scene.h"
#include "screens/hanlin/foster/foster_scene.h"
#include "screens/hanlin/inherit/inherit_scene.h"
#include "screens/hanlin/star/star_scene.h"
#include "ui/router/loader.h"
#include "ui/router/router.h"
#include "ui/scenes/hanlin_scenes.h"

namespace palace::hanlin {

namespace {

/// Loads the ministers and the items, as the roster's way does, before `then` looks among them.
void withMinisters(Game& game, std::function<void()> then) {
    loadChain(game, {load::ministers, load::goods}, std::move(then));
}

/// Opens the star promotion of the first owned minister of `stars` stars. No tab leads there at four.
void showStarPromotion(Game& game, int stars) {
    withMinisters(game, [&game, stars] {
        for (const auto& [key, minister] : game.rt.data.userMinister) {
            if (minister.totalStar() == stars) return gotoScene(game, scene::starPromotion, {.id = key});
        }
    });
}

/// Feeds the last minister owned; with none, the screen shows only its frame.
void showInheritance(Game& game) {
    withMinisters(game, [&game] {
        const auto& owned = game.rt.data.userMinister;
        gotoScene(game, scene::inheritance, {.index = owned.empty() ? MinisterKey{} : owned.rbegin()->first});
    });
}

}  // namespace

void registerTraining(Game& game, Showcases& showcases) {
    addScene<FosterScene>(game, scene::foster);
    addScene<InheritScene>(game, scene::inheritance);
    addScene<PromoteStarScene>(game, scene::starPromotion);
    addScene<AffairsScene>(game, scene::affairs);
    addWayIn(game, way::affairs, [&game] { loadAndEnter(game, {load::affairs, load::ministers}, scene::affairs); });
    addWayIn(game, way::foster, [&game] { gotoScene(game, scene::foster); });

    showcases["hanlin.inheritance"] = showInheritance;
    showcases["hanlin.starUpByItems"] = [](Game& shown) { showStarPromotion(shown, 3); };
    showcases["hanlin.starUpByDuplicates"] = [](Game& shown) { showStarPromotion(shown, 4); };
}

}  // namespace palace::hanlin
