#include "screens/harbor/harbor_scene.h"

#include "screens/harbor/dock_view.h"
#include "screens/harbor/sea_view.h"
#include "screens/harbor/texts.h"
#include "ui/common/palette.h"
#include "ui/hub/world_notice.h"

namespace palace::harbor {

namespace {

constexpr std::array<Point, 5> berths{{{88, 512}, {240, 512}, {392, 512}, {150, 684}, {330, 684}}};
constexpr double barY = 30;

}  // namespace

HarborScene::HarborScene(Parent parent, Game& game) : Screen(parent, game) {
    game.gMusic.stopAll();
    game.gMusic.loop(Sound::harborVoice);
    createHarborView();
    noticeView(game);
}

void HarborScene::createHarborView() {
    addImage("image/harbor/backGround/bg.jpg", screenCenter);
    for (int dock = 1; const Point berth : berths) {
        add<DockView>(game_, dock++, berth,
                      DockHost{.layer = Handle<Group>{this}, .onSpent = [this] { refreshTopBar(); }});
    }

    addImage("image/harbor/backGround/topBar.png", {212, barY});
    diplomacy_ = addText("", styles::message, {42, barY, ReferencePoint::CenterLeft});
    addImage("image/common/gold.png", {262, barY});
    gold_ = addText("", {.size = 27, .color = color::lemon}, {284, barY, ReferencePoint::CenterLeft});
    refreshTopBar();
    createHuigongBtn(game_, *this);
}

void HarborScene::refreshTopBar() {
    diplomacy_->setText(text(texts::diplomacy) + diplomacyFigure(player()));
    gold_->setText(std::to_string(player().cost.gold));
}

}  // namespace palace::harbor
