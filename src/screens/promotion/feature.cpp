#include "screens/promotion/feature.h"

#include "screens/promotion/mall_scene.h"
#include "ui/router/router.h"
#include "ui/scenes/shop_scenes.h"

namespace palace::promotion {

void registerPromotion(Game& game, Showcases& showcases) {
    addScene<MallScene>(game, scene::mall);
    showcases["draws.guided"] = [](Game& shown) {
        shown.help.guide[2] = shown.help.guide[3] = 0;
        goToMallScene(shown);
    };
}

}  // namespace palace::promotion
