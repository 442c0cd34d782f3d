#include "screens/social/gallery/gallery_scene.h"

#include "screens/social/gallery/gallery_view.h"
#include "ui/controls.h"
#include "ui/router/router.h"
#include "ui/scenes/harem_scenes.h"

namespace palace::gallery {

namespace {

constexpr Point backButton{440, 42};

}  // namespace

GalleryScene::GalleryScene(Parent parent, Game& game, const GalleryParams& params) : Screen(parent, game) {
    // Built by `createOverlay`, it sits inside another scene, which is the current one.
    const bool isScreen = game.platform.scenes().currentName() == scene::gallery.name;
    // Entered from the beauty claims, the beauties' grid has no host to frame it: it takes a ground and a way back.
    const bool isBeautyScreen = isScreen && params.flag == GalleryParams::Shows::Beauties;
    if (isBeautyScreen) addBackdrop(*this, "image/mall/backGround/bg.jpg");
    add<GalleryView>(game, params.flag, isScreen);
    if (isBeautyScreen) {
        addButton(game, *this, ButtonImages::withOver("image/fanhui.png"), backButton,
                  [&game] { goInto(game, way::beautyClaims); });
    }
}

}  // namespace palace::gallery
