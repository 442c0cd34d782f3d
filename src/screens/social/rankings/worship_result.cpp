/*
 * Builds a box of four lines from the name and the gain it is given: the worshipped player, a gift
 * line, the stamina and the silver. It is laid out once in the constructor, and it displays the
 * gain without adding it to the player's data. Both buttons lead to the same closing step, which
 * ends by running the caller's callback.
 */
#include "screens/social/rankings/worship_result.h"

#include "screens/social/rankings/texts.h"
#include "ui/common/palette.h"
#include "ui/common/text_runs.h"

namespace palace::rankings {

namespace {

constexpr double boxHeight = 300;
// The lines, one under the other, from the left
constexpr double lineX = 70;
constexpr double firstLineY = 318;
constexpr double lineStep = 40;
constexpr double silverIconGap = 4;
constexpr Point okButton{240, 502};
constexpr TextStyle lineStyle = styles::message;
constexpr TextStyle nameStyle = styles::message.withColor(color::amber);
constexpr TextStyle gainStyle = styles::message.withColor(color::willow);

}  // namespace

WorshipResult::WorshipResult(Parent parent, Game& game, const std::string& name, const WorshipGain& gain,
                             Callback onClosed)
    : ModalBox(parent, game, {.heightCount = boxHeight}, CloseButton::None), onClosed_(*this, std::move(onClosed)) {
    const auto line = [this](int index) { return Point{lineX, firstLineY + lineStep * index}; };
    addRuns(*this, {{text(texts::worshipped), lineStyle.color}, {name, nameStyle.color}}, line(0), lineStyle);
    addText(text(texts::gift), lineStyle, {line(1), ReferencePoint::CenterLeft});
    addRuns(*this, {{text(texts::staminaGained), lineStyle.color}, {"+" + std::to_string(gain.power), gainStyle.color}},
            line(2), lineStyle);
    // The silver line is chained by measured widths: the icon starts 4 past the label's end and
    // the number 4 past the icon's, so a longer label shifts both.
    const auto silverLabel = addText(text(texts::silverGained), lineStyle, {line(3), ReferencePoint::CenterLeft});
    const double iconX = line(3).x + silverLabel->width() + silverIconGap;
    const auto icon = addImage("image/diligence/money.png", {iconX, line(3).y, ReferencePoint::CenterLeft});
    addText(std::to_string(gain.silver), gainStyle,
            {iconX + icon->width() + silverIconGap, line(3).y, ReferencePoint::CenterLeft});
    addSilentButton(*this, ButtonImages::withOver("image/common/button/ok.png"), okButton, [this] { close(); });
    addSilentButton(*this, ButtonImages::withOver("image/prompt/close.png"), frame().closePosition(),
                    [this] { close(); });
}

void WorshipResult::close() {
    game_.gMusic.play(Sound::worshipUpgrade);
    // Copied to a local before remove(), since the held callback belongs to this box and must not
    // be read after it is gone.
    const Callback onClosed = *onClosed_;
    remove();
    if (onClosed) onClosed();
}

}  // namespace palace::rankings
