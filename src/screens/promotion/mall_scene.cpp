#include "screens/promotion/mall_scene.h"

#include "help/steps.h"
#include "screens/promotion/draw_reveal.h"
#include "ui/common/palette.h"
#include "ui/hub/world_notice.h"
#include "ui/list/tab_bar.h"
#include "ui/router/router.h"
#include "ui/scenes/court_scenes.h"
#include "ui/scenes/social_scenes.h"
#include "ui/touch_mask.h"

namespace palace::promotion {

MallScene::MallScene(Parent parent, Game& game) : Screen(parent, game) {
    const bool isGuided = game.help.isOpen(2);
    addBackdrop(*this, "image/bigBackGround/bg2.jpg");
    tiers_ = add<TierStrip>(game, isGuided);
    addButton(game, *this, "image/mall/examination/naxian.png", {240, 687}, [this] { recruit(); });
    addFrame();
    if (isGuided) help::help2_2(game);
    noticeView(game);
}

void MallScene::addFrame() {
    addImage("image/mall/backGround/titel.png", {240, 40});
    addButton(game_, *this, "image/back1.png", {440, 42}, [this] { gotoScene(game_, scene::hub); });
    const auto openGallery = [this] { goInto(game_, way::gallery, {.flag = GalleryParams::Shows::Ministers}); };
    addTabBar(game_, *this,
              {.tabs = {{"image/mall/button/keju.png"}, {"image/mall/button/tujian.png", openGallery}},
               .first = {89, 134},
               .step = 103});
    addImage("image/bigBackGround/frame.png", {240, 438});
    addImage("image/mall/backGround/box3.png", {345, 90});
    addImage("image/common/bigGold.png", {288, 90});
    goldText_ = addText("", {.size = 22, .color = color::amber, .bold = true}, {310, 90, ReferencePoint::CenterLeft});
    refreshGold();
}

void MallScene::recruit() {
    maskTouchesFor(game_, 200ms);
    const int tier = tiers_->selectedTier();
    drawMinister(game_, tier, tiers_->panel(tier).isFree(), whileShown([this](const Draw& draw) { showDraw(draw); }));
}

void MallScene::showDraw(const Draw& draw) {
    tiers_->panel(draw.tier).showDrawn();
    refreshGold();
    add<DrawReveal>(game_, draw);
}

void MallScene::refreshGold() {
    goldText_->setText(std::to_string(player().cost.gold));
}

}  // namespace palace::promotion
