#include "screens/recharge/vip_panel.h"

#include <fmt/format.h>

#include "core/game.h"
#include "rules/vip/vip_levels.h"
#include "screens/recharge/texts.h"
#include "ui/common/palette.h"
#include "ui/common/text_runs.h"
#include "ui/pieces/image_number.h"
#include "ui/pieces/progress_bar.h"

namespace palace::recharge {

namespace {

// The level, at the left
constexpr Point vipTitle{62, 196};
constexpr double levelX = 96;
constexpr std::string_view levelDigits = "image/recharge/other/num1/";
// The bar and its two lines, at the right
constexpr double barX = 150;
constexpr double barY = 180;
constexpr double barWidth = 300;
constexpr double barFrameHeight = 18;
constexpr double barInset = 3;  ///< between the frame's side and the fill
constexpr double barFillHeight = 12;
constexpr Point barText{barX, 201};
constexpr Point missingLine{barX, 223};
constexpr Point topLevel{300, 200};
constexpr TextStyle barStyle{.size = 20, .color = color::amber, .bold = true};
constexpr TextStyle lineStyle{.size = 22, .color = color::apricot};
// The note on the web payment
constexpr Place notePlace{20, 770, ReferencePoint::BottomLeft};
constexpr double noteWidth = 200;

/// Digit pictures, each one unit closer than its width.
void addDigits(Group& parent, Amount value, Point start) {
    constexpr double overlap = -1;
    auto digits = newImgNum(parent, std::to_string(value), levelDigits, overlap);
    digits->setPosition(start);
}

}  // namespace

bool offersWebPayment(const Game& game) {
    return game.rt.sdkid == Channel::GooglePlayWithMyCard && game.rt.routeData && game.rt.routeData->other.isMycard;
}

Handle<Group> drawVipPanel(Game& game, Group& parent, bool withWebPaymentNote) {
    const Cost& cost = game.rt.data.cost;
    const auto& text = game.gString;
    auto panel = parent.addGroup();
    panel->addImage("image/recharge/other/vip.png", vipTitle);
    addDigits(*panel, cost.VIPlv, {levelX, vipTitle.y});

    const auto progress = vipProgress(game.gSetting, cost);
    if (!progress) {
        panel->addImage("image/recharge/other/vipmax.png", topLevel);
        return panel;
    }
    create_progressBar_bg(*panel, {.x = barX, .y = barY, .width = barWidth, .height = barFrameHeight});
    create_progressBar(*panel, {.color = BarColor::Yellow,
                                .x = barX + barInset,
                                .y = barY,
                                .width = barWidth - 2 * barInset,
                                .height = barFillHeight,
                                .xScale = progress->ratio()});
    panel->addText(fmt::format("VIP{}儲值:  {}/{}", cost.VIPlv, progress->bought, progress->needed), barStyle,
                   {barText, ReferencePoint::CenterLeft});
    addRuns(*panel,
            {{text[texts::toward], color::apricot},
             {text[texts::vip] + std::to_string(cost.VIPlv + 1), color::amber},
             {text[texts::buyMore], color::apricot, 4},
             {std::to_string(progress->missing()), color::willow, 4},
             {text[texts::gold], color::apricot}},
            missingLine, lineStyle);
    if (withWebPaymentNote && offersWebPayment(game)) {
        panel->addText(text[texts::webPaymentNote], {.size = 18, .color = color::apricot, .wrapWidth = noteWidth},
                       notePlace);
    }
    return panel;
}

}  // namespace palace::recharge
