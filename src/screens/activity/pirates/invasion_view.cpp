/*
 * Shows the invasion's page and leads on to its battlefield, prizes and ranking. The constructor
 * asks for the invasion's info, and draw builds the page from the reply, choosing between
 * countdown, enter button and over panel by the server's clock. A one-second timer runs the
 * countdown and swaps it for the enter button when the start comes. Entering checks level and time
 * again before the battlefield is requested.
 */
#include "screens/activity/pirates/invasion_view.h"

#include <fmt/format.h>

#include "rules/events/pirates.h"
#include "screens/activity/pirates/pirate_actions.h"
#include "screens/activity/pirates/texts.h"
#include "ui/boxes/toast.h"
#include "ui/common/palette.h"
#include "ui/common/text_runs.h"
#include "ui/common/time_text.h"
#include "ui/controls.h"

namespace palace::activity {

namespace {

using namespace pirate_texts;

constexpr Point background{240, 480};
// The state: the countdown or the over panel, or the enter button in their place
constexpr Point panelAt{240, 556};
constexpr Point firstLineAt{240, 536};
constexpr Point secondLineAt{240, 578};
constexpr Point overLineAt{240, 556};
constexpr Point enterButton{240, 556};
constexpr TextStyle panelStyle{.size = 26, .color = color::ivory, .bold = true};
// The killer and the leaders
constexpr Point killerAt{80, 636};
constexpr Point leadersAt{80, 672};
constexpr double leadersWidth = 320;
constexpr FigureStyle killerStyle{.label = {.size = 24, .color = color::amber},
                                  .value = {.size = 24, .color = color::ivory}};
constexpr TextStyle leadersStyle{.size = 24, .color = color::ivory, .wrapWidth = leadersWidth};
// The ways on
constexpr Point prizeButton{150, 748};
constexpr Point rankButton{330, 748};

constexpr std::string_view nameGap = "    ";

}  // namespace

// Nothing is drawn until the info arrives, so the members that draw fills must not be used before
// then.
InvasionView::InvasionView(Parent parent, Game& game) : View(parent, game) {
    loadInvasionInfo(game_, whileShown([this](const InvasionInfo& info) { draw(info); }));
}

void InvasionView::draw(const InvasionInfo& info) {
    // Kept because the countdown, the level check and the prize button read it after this reply is
    // gone.
    info_ = info;
    const Calendar& calendar = game_.platform.calendar();
    // A time that can't be parsed counts as 0. With an end of 0, onEnter turns the player away,
    // since now is already past it.
    start_ = calendar.timeToNum(info.star_time).value_or(0);
    end_ = calendar.timeToNum(info.end_time).value_or(0);
    addImage("image/activity/wokou/other/bg.jpg", background);

    enter_ = addButton(game_, *this, ButtonImages::withOver("image/activity/wokou/button/enter.png"), enterButton,
                       [this] { onEnter(); });
    // Hidden first, so that only the open stage, or a countdown that runs out, reveals it.
    enter_->setVisible(false);
    panel_ = addGroup();
    switch (invasionStage(start_, end_, game_.serverNow(), info.IsKilled)) {
        case InvasionStage::Open: enter_->setVisible(true); break;
        case InvasionStage::NotStarted: addCountdown(); break;
        case InvasionStage::Over:
            panel_->addImage("image/activity/wokou/other/panel.png", panelAt);
            panel_->addText(text(invasionOver), panelStyle, overLineAt);
            break;
        case InvasionStage::Neither: break;
    }

    addFigure(*this, text(killer), info.killName, killerAt, killerStyle);
    std::string leaderNames = text(leaders);
    // At most three names are shown, each followed by the gap; with no ranking yet, the label
    // stands alone.
    for (std::size_t place = 0; place < std::min<std::size_t>(info.rankName.size(), 3); ++place) {
        leaderNames += info.rankName[place] + std::string{nameGap};
    }
    addText(leaderNames, leadersStyle, {leadersAt.x, leadersAt.y, ReferencePoint::TopLeft});

    addButton(game_, *this, ButtonImages::withOver("image/activity/wokou/button/prize.png"), prizeButton,
              [this] { gotoScene(game_, scene::piratePrizes, info_); });
    addButton(game_, *this, ButtonImages::withOver("image/activity/wokou/button/rank.png"), rankButton, [this] {
        // The countdown goes on until the page is left: a refused ranking leaves the page as it was.
        openRank(game_,
                 whileShown([this](const RankInfo& ranking) { gotoScene(game_, scene::pirateRanking, ranking); }));
    });
}

void InvasionView::addCountdown() {
    // Keeps what follows the first space: "day 19:30" has it at 3, so the text from 4 on, "19:30",
    // is left. Without a space, find gives npos, adding 1 wraps to 0, and the whole string stays.
    const std::string startOfDay =
        info_.star_time.substr(std::min(info_.star_time.find(' ') + 1, info_.star_time.size()));
    panel_->addImage("image/activity/wokou/other/panel.png", panelAt);
    panel_->addText(text(comesAtStart) + startOfDay + text(comesAtEnd), panelStyle, firstLineAt);
    countdown_ = panel_->addText("", panelStyle, secondLineAt);
    // Fills the line at once, as the timer's first tick comes only a second later.
    showCountdown();
    countdown_timer_ = every(1s, [this] { showCountdown(); });
}

void InvasionView::showCountdown() {
    // Recomputed from the server's clock on each tick, so late ticks add no drift. Clamped at
    // zero: a start of 90 seen at 95 gives 0, not -5.
    const Seconds left = std::max<Seconds>(0, start_ - game_.serverNow());
    countdown_->setText(text(startsIn) + formatTime(left));
    if (left > 0) return;
    stopCountdown();
    // The panel and the button share one spot, so one must go as the other appears.
    panel_->setVisible(false);
    enter_->setVisible(true);
}

void InvasionView::onEnter() {
    if (player().king.level < info_.kingLv) {
        return prompt(game_, text(levelStart) + std::to_string(info_.kingLv) + text(levelEnd));
    }
    const Seconds now = game_.serverNow();
    // The page may have stood open since the stage was chosen, so the window is tested again. The
    // start second is inside it and the end second is not.
    if (now < start_ || now >= end_) return prompt(game_, text(outsideWindow));
    stopCountdown();
    enterBattlefield(
        game_, whileShown([this](const BattleInfo& battle) { gotoScene(game_, scene::pirateBattlefield, battle); }));
}

void InvasionView::stopCountdown() {
    countdown_timer_.cancel();
}

}  // namespace palace::activity
