/*
 * Shows the banquet page and lets the player hold a banquet by pressing the drum. The constructor
 * requests the banquet's state, and the reply triggers `draw`, which builds the page from the
 * player state and the server's time. Pressing the drum goes through `hold` to `holdBanquet`,
 * which updates that state before the page refreshes its stamina and reopens.
 */
#include "screens/activity/banquet/banquet_view.h"

#include <fmt/format.h>

#include "rules/events/banquet.h"
#include "screens/activity/banquet/banquet_actions.h"
#include "screens/activity/banquet/texts.h"
#include "ui/boxes/toast.h"
#include "ui/common/palette.h"
#include "ui/common/text_runs.h"

namespace palace::activity {

namespace {

using namespace banquet_texts;

constexpr Point background{240, 480};
// The stamina and what a banquet restores
constexpr Place staminaAt{240, 206};
constexpr Place restoresAt{240, 244};
constexpr TextStyle staminaStyle{.size = 28, .color = color::lemon, .bold = true};
constexpr TextStyle restoresStyle{.size = 25, .color = color::apricot};
// The drum
constexpr Point drum{240, 430};
// The windows' lines, one under the other
constexpr double firstLineY = 620;
constexpr double lineStep = 40;
constexpr TextStyle lineStyle{.size = 27, .color = color::amber};

Color colorOf(BanquetLine line) {
    // Amber marks a window that can still be used, now or later; the other states are lilac.
    return line == BanquetLine::CanHold || line == BanquetLine::NotYet ? color::amber : color::lilac;
}

TextId textOf(BanquetLine line) {
    switch (line) {
        case BanquetLine::CanHold: return canHold;
        case BanquetLine::Held: return held;
        case BanquetLine::NotYet: return notYet;
        case BanquetLine::Over: return over;
        case BanquetLine::HeldToday: return heldToday;
    }
    // Reached only by a value that no case names.
    return held;
}

}  // namespace

BanquetView::BanquetView(Parent parent, Game& game, Callback reopen)
    : View(parent, game), reopen_(*this, std::move(reopen)) {
    // Both control handles stay unset until the reply. `hold`, which uses them, can't run earlier,
    // because its button is made in `draw`.
    game_.dataNetMod.request_20002(Veil::UntilReply, whileShown([this] { draw(); }));
}

std::string BanquetView::staminaLine() const {
    const KingLevelRow* const level = tables().kingLv.find(player().king.level);
    // A king level without a row shows 0 as the maximum.
    return fmt::format("{}{} / {}", text(stamina), player().king.stamina, level ? level->energyMax : 0);
}

void BanquetView::draw() {
    clear();
    addImage("image/activity/backGround/guoyan.png", background);
    curttenTiliText_ = addText(staminaLine(), staminaStyle, staminaAt);
    const VipRow* const vip = tables().VIPmax.find(player().cost.VIPlv);
    addText(fmt::format("{}{}{}", text(restoresStart), vip ? vip->energyRecover : 0, text(restoresEnd)), restoresStyle,
            restoresAt);

    // One reading of the clock serves the drum, the window lines and the stored date, so they
    // can't disagree around an hour's turn.
    const DateTime now = game_.platform.calendar().toDateTime(game_.serverNow());
    game_.rt.data.sysDate = now;
    // Lies under the button at the same point, so a drum remains in view while the button is
    // hidden.
    addImage("image/activity/button/gu2.png", drum);
    drum_ = addButton(game_, *this, ButtonImages::withOver("image/activity/button/gu.png"), drum, [this] { hold(); });
    drum_->setVisible(canHoldBanquet(player().banquet, now));
    addWindowLines(now);
}

void BanquetView::addWindowLines(const DateTime& now) {
    double y = firstLineY;
    // The lines start at y 620 and step by 40, so the third is at 700.
    for (const BanquetWindow& window : player().banquet.TimeTable) {
        const BanquetLine line = banquetLine(player().banquet, window, now);
        const std::string hours =
            fmt::format("{}{}{}{}(", window.startHourText, text(hourTo), window.endHourText, text(hour));
        // Three runs, so that only the state takes its own colour. The opening bracket is the end
        // of `hours`, and the closing one is a run by itself.
        addCenteredRuns(*this, {{hours, lineStyle.color}, {text(textOf(line)), colorOf(line)}, {")", lineStyle.color}},
                        {screenW / 2, y}, lineStyle);
        y += lineStep;
    }
}

void BanquetView::hold() {
    holdBanquet(game_, whileShown([this] {
                    drum_->setVisible(false);
                    prompt(game_, text(restored));
                    // The player state already holds the new stamina here, so the line is rebuilt
                    // from it.
                    curttenTiliText_->setText(staminaLine());
                    // Called last, since it opens the view anew and the steps above still use this
                    // view's controls.
                    reopen_();
                }));
}

}  // namespace palace::activity
