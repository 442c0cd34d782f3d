/*
 * Builds the draw screen around a strip of tiers and keeps the gold figure in step with the
 * player's data. The recruit button asks for a draw of the tier selected in the strip, and the
 * result comes back to showDraw, which refreshes the tier's panel and the gold before it opens the
 * reveal. While help step 2 is open, the strip is held on the top tier and the guide is started
 * last, over a finished screen.
 */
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

namespace {

constexpr Point recruitButton{240, 687};
// The frame
constexpr Point titleAt{240, 40};
constexpr Point backButton{440, 42};
constexpr Point firstTab{89, 134};
constexpr double tabStep = 103;
constexpr Point frameAt{240, 438};
// The gold held, at the top right
constexpr double goldY = 90;
constexpr Point goldBox{345, goldY};
constexpr Point goldIcon{288, goldY};
constexpr Place goldAmount{310, goldY, ReferencePoint::CenterLeft};
constexpr TextStyle goldStyle{.size = 22, .color = color::amber, .bold = true};

}  // namespace

MallScene::MallScene(Parent parent, Game& game) : Screen(parent, game) {
    const bool isGuided = game.help.isOpen(2);
    addBackdrop(*this, "image/bigBackGround/bg2.jpg");
    tiers_ = add<TierStrip>(game, isGuided);
    addButton(game, *this, ButtonImages::withOver("image/mall/examination/naxian.png"), recruitButton,
              [this] { recruit(); });
    addFrame();
    if (isGuided) help::help2_2(game);
    noticeView(game);
}

void MallScene::addFrame() {
    addImage("image/mall/backGround/titel.png", titleAt);
    addButton(game_, *this, ButtonImages::withOver("image/back1.png"), backButton,
              [this] { gotoScene(game_, scene::hub); });
    // The gallery tab leaves for another screen, while the first tab, which is this screen, has no
    // action.
    const auto openGallery = [this] { goInto(game_, way::gallery, {.flag = GalleryParams::Shows::Ministers}); };
    addTabBar(game_, *this,
              {.tabs = {{ButtonImages::withOver("image/mall/button/keju.png")},
                        {ButtonImages::withOver("image/mall/button/tujian.png"), openGallery}},
               .first = firstTab,
               .step = tabStep});
    addImage("image/bigBackGround/frame.png", frameAt);
    addImage("image/mall/backGround/box3.png", goldBox);
    addImage("image/common/bigGold.png", goldIcon);
    // Starts empty because refreshGold() fills it, here and after a draw.
    goldText_ = addText("", goldStyle, goldAmount);
    refreshGold();
}

void MallScene::recruit() {
    // Keeps a quick second tap from starting another draw.
    maskTouchesFor(game_, 200ms);
    const int tier = tiers_->selectedTier();
    // Whether the draw is free is read from the panel at the moment of the tap, as the panel's
    // timer may have run out since it was built.
    drawMinister(game_, tier, tiers_->panel(tier).isFree(), whileShown([this](const Draw& draw) { showDraw(draw); }));
}

void MallScene::showDraw(const Draw& draw) {
    // Uses the tier that was drawn, since the strip may show another by the time the reply comes.
    tiers_->panel(draw.tier).showDrawn();
    refreshGold();
    add<DrawReveal>(game_, draw);
}

void MallScene::refreshGold() {
    goldText_->setText(std::to_string(player().cost.gold));
}

}  // namespace palace::promotion
