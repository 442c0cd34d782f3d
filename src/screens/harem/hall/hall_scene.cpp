/*
 * Lays out the hall and swaps its content as tabs are pressed. A press rebuilds the tab bar with
 * the new tab as the current one, then removes the old content and builds the new. Since no tab's
 * content is kept, the list tabs sort their rows afresh whenever they are opened.
 */
#include "screens/harem/hall/hall_scene.h"

#include "screens/harem/hall/fragment_view.h"
#include "screens/harem/hall/selection_view.h"
#include "screens/harem/parts.h"
#include "ui/controls.h"
#include "ui/list/tab_bar.h"
#include "ui/scenes/social_scenes.h"

namespace palace::harem {

namespace {

constexpr Point titleCenter{240, 15};
constexpr Point frameCenter{240, 438};

struct TabLook {
    HallTab tab;
    const char* image;
    const char* pressedImage;
    Point center;
};
// The order must follow HallTab, because addTopBar turns the enum value into a place in this
// array.
constexpr std::array tabs{
    TabLook{HallTab::Selection, "image/harem/button/xiunv.png", "image/harem/button/xiunv_over.png", {90, 132}},
    TabLook{HallTab::Fragments, "image/harem/button/xiuxiang.png", "image/harem/button/xiuxiang_over.png", {190, 132}},
    TabLook{HallTab::Gallery, "image/harem/button/tujian.png", "image/harem/button/tujian_over.png", {290, 132}},
};
// The bar is given only the first centre and this step, so the centres above must agree with it:
// 90 + 2 * 100 = 290 for the third.
constexpr double tabStep = 100;

}  // namespace

BeautyHallScene::BeautyHallScene(Parent parent, Game& game, const BeautyHallParams&) : Screen(parent, game) {
    background_ = addImage("image/bigBackGround/1.jpg", screenCenter);
    background_->swallowInput();
    addBeam(*this);
    addImage(doorTitleImage(beautyHallTitle), {titleCenter, ReferencePoint::TopCenter});
    addTopBar(HallTab::Selection);
    reloadSubGroup(HallTab::Selection);
    addImage("image/bigBackGround/frame.png", frameCenter);
    createHuigongBtn(game_, *this, [this] { goBack(); });
}

void BeautyHallScene::reloadSubGroup(HallTab tab) {
    subGroup_.remove();
    switch (tab) {
        case HallTab::Selection: subGroup_ = add<SelectionView>(game_); break;
        case HallTab::Fragments: subGroup_ = add<FragmentView>(game_); break;
        case HallTab::Gallery:
            subGroup_ =
                game_.platform.scenes().createOverlay(scene::gallery, *this, {.flag = GalleryParams::Shows::Beauties});
            break;
    }
    // New content is added as the last child, where it would cover the tab bar and the frame.
    // Place 1 puts it right after the background, which is child 0.
    insert(subGroup_, 1);
}

void BeautyHallScene::addTopBar(HallTab current) {
    topBtnGroup_.remove();
    topBtnGroup_ = addGroup();
    // HallTab counts from 1 and the bar from 0: Selection gives 0 and Gallery gives 2.
    TabBarOptions options{.current = static_cast<std::size_t>(current) - 1,
                          .first = tabs.front().center,
                          .step = tabStep,
                          .currentSounds = true};
    for (const TabLook& look : tabs) {
        // The tab is copied into the handler, which outlives this loop.
        options.tabs.push_back({{look.image, look.pressedImage}, [this, tab = look.tab] {
                                    addTopBar(tab);
                                    reloadSubGroup(tab);
                                }});
    }
    addTabBar(game_, *topBtnGroup_, options);
}

void BeautyHallScene::goBack() {
    gotoScene(game_, scene::haremMap);
    subGroup_.remove();
}

}  // namespace palace::harem
