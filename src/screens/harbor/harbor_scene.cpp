/*
 * Builds the quay: the background, the docks, and the bar with the diplomacy and the gold on top.
 * Each dock gets the scene itself as its layer and a callback that rewrites the bar's figures
 * after spending.
 */
#include "screens/harbor/harbor_scene.h"

#include "screens/harbor/dock_view.h"
#include "screens/harbor/sea_view.h"
#include "screens/harbor/texts.h"
#include "ui/common/palette.h"
#include "ui/hub/world_notice.h"

namespace palace::harbor {

namespace {

constexpr std::array<Point, 5> berths{{{88, 512}, {240, 512}, {392, 512}, {150, 684}, {330, 684}}};
// The bar along the top
constexpr double barY = 30;
constexpr Point bar{212, barY};
constexpr Place diplomacyAt{42, barY, ReferencePoint::CenterLeft};
constexpr Point goldIcon{262, barY};
constexpr Place goldAt{284, barY, ReferencePoint::CenterLeft};
constexpr TextStyle goldStyle{.size = 27, .color = color::lemon};

}  // namespace

HarborScene::HarborScene(Parent parent, Game& game) : Screen(parent, game) {
    game.gMusic.stopAll();
    game.gMusic.loop(Sound::harborVoice);
    createHarborView();
    noticeView(game);
}

void HarborScene::createHarborView() {
    addImage("image/harbor/backGround/bg.jpg", screenCenter);
    // Docks are numbered from 1 in the order of `berths`, so dock 1 stands at (88, 512) and dock 5
    // at (330, 684).
    for (int dock = 1; const Point berth : berths) {
        // The docks are made before the bar's texts, so `onSpent` must not run until both text
        // handles are set below.
        add<DockView>(game_, dock++, berth,
                      DockHost{.layer = Handle<Group>{this}, .onSpent = [this] { refreshTopBar(); }});
    }

    addImage("image/harbor/backGround/topBar.png", bar);
    diplomacy_ = addText("", styles::message, diplomacyAt);
    addImage("image/common/gold.png", goldIcon);
    gold_ = addText("", goldStyle, goldAt);
    refreshTopBar();
    createHuigongBtn(game_, *this);
}

void HarborScene::refreshTopBar() {
    diplomacy_->setText(text(texts::diplomacy) + diplomacyFigure(player()));
    gold_->setText(std::to_string(player().cost.gold));
}

}  // namespace palace::harbor
