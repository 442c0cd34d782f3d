/*
 * Draws the hub's status bar from the player state and keeps its stamina figures moving. The
 * figures stand in a group of their own, which is cleared and filled again whenever they change,
 * while the background, the king's button and the countdowns stay. The constructor records the bar
 * as the latest one, so that redrawShownTopBar can reach it, and then hands the shared
 * StaminaClock a watcher. From then on each tick sets the stamina bar and, where they exist, the
 * countdown texts.
 */
#include "ui/hub/top_bar.h"

#include <fmt/format.h>

#include "ui/common/palette.h"
#include "ui/common/time_text.h"
#include "ui/controls.h"
#include "ui/hub/stamina_clock.h"
#include "ui/router/router.h"
#include "ui/scenes/court_scenes.h"

namespace palace {

namespace {

constexpr Place background{240, 0, ReferencePoint::TopCenter};
constexpr Point kingButton{45, 46};
// The VIP plate, the name and the level, in a line
constexpr Point vipPlate{120, 15};
constexpr TextStyle vipStyle{.size = 24, .color = color::pear, .bold = true};
constexpr TextStyle nameStyle{.size = 26, .color = color::amber, .bold = true};
constexpr TextStyle levelStyle{.size = 25, .color = color::willow, .bold = true};
constexpr double toName = 10;
constexpr double toLevel = 11;
// The experience and stamina bars
constexpr double barsX = 128.3;
constexpr double experienceY = 37.8;
constexpr double staminaY = 57.8;
constexpr double barHeight = 14.6;
// The gold and silver
constexpr Point goldIcon{330, 37};
constexpr Point silverIcon{330, 60};
constexpr Place goldAt{350, 37, ReferencePoint::CenterLeft};
constexpr Place silverAt{350, 58, ReferencePoint::CenterLeft};
constexpr TextStyle purseStyle{.size = 20, .color = color::butter};
// The stamina countdowns, on the king's page
constexpr double countdownsX = 280;
constexpr std::array countdownRowsY{353, 388};
constexpr double countdownRowWidth = 100;
/// Each time stands in the middle of its plate.
constexpr Point nextPointAt{countdownsX, countdownRowsY[0]};
constexpr Point untilFullAt{countdownsX, countdownRowsY[1]};
constexpr TextStyle countdownStyle{.size = 28, .color = color::vanilla, .bold = true};

/// The last level has no next one, and uses the step that led to it.
double experienceRatio(const Tables& tables, const King& king) {
    // With a last id of 50, level 50 is taken as 49 and measured by the step from 49 to 50; a
    // level below 1 counts as 1. The table needs at least two levels, since std::clamp requires
    // its lower bound not to exceed the upper.
    const int from = std::clamp(king.level, 1, tables.kingLv.lastId() - 1);
    const Amount step = tables.kingLv.at(from + 1).experience - tables.kingLv.at(from).experience;
    return static_cast<double>(king.experience) / static_cast<double>(step);
}

/// The bar drawn last, which a change from elsewhere redraws.
struct LatestTopBar {
    Handle<TopBar> bar;
};

}  // namespace

TopBar::TopBar(Parent parent, Game& game, TopBarMode mode) : View(parent, game) {
    addImage("image/mainScene/backGround/top.png", background);
    addButton(game, *this, ButtonImages::withOver("image/mainScene/button/maozi.png"), kingButton,
              [&game] { goInto(game, way::king); });
    // Only this group is cleared on a redraw, so whatever must outlast one is added to the view
    // itself.
    figures_ = addGroup();
    redrawFigures();
    addCountdowns(mode);
    // The newest bar takes the place of any earlier one, so a redraw from elsewhere reaches this
    // bar alone.
    game.state<LatestTopBar>().bar = Handle<TopBar>{this};

    // Started last, because the watcher uses the stamina bar and the countdown texts made above.
    // The clock holds a single watcher, so an earlier bar stops hearing the tick.
    game.state<StaminaClock>().start(game, whileShown([this](const StaminaCountdowns& countdowns, double ratio) {
                                         stamina_->setRatio(ratio);
                                         // In plain mode the countdown texts were never made, and
                                         // the stamina bar is all there is to update. Both texts
                                         // are made together, so testing one is enough.
                                         if (!nextPoint_) return;
                                         nextPoint_->setText(formatTime(countdowns.nextPoint));
                                         untilFull_->setText(formatTime(countdowns.full));
                                     }));
}

void TopBar::removeGroup() {
    // The clock belongs to the game's state and not to this bar, so removing the view would not
    // stop it. The next bar to be built starts it again.
    cancelTiliTimer(game_);
    remove();
}

void TopBar::redrawFigures() {
    // Clearing also takes away the old stamina bar. addBars then stores the new one in stamina_,
    // which the watcher reads at each tick, so the clock need not be started again.
    figures_->clear();
    addBars();
    addIdentity();
    addPurse();
}

void TopBar::addIdentity() {
    Group& figures = *figures_;
    const auto plate = figures.addImage("image/mainScene/backGround/vipBg.png", vipPlate);
    figures.addText(fmt::format("VIP {}", player().cost.VIPlv), vipStyle, plate->position());
    // The name and the level are placed from the right edge of what stands before them, so a
    // longer name pushes the level along instead of running into it. This needs the pieces to be
    // made from left to right.
    const auto name = figures.addText(game_.rt.RoleName, nameStyle,
                                      {plate->bounds().right() + toName, vipPlate.y, ReferencePoint::CenterLeft});
    figures.addText(fmt::format("(Lv{})", player().king.level), levelStyle,
                    {name->bounds().right() + toLevel, vipPlate.y, ReferencePoint::CenterLeft});
}

void TopBar::addPurse() {
    Group& figures = *figures_;
    figures.addImage("image/common/bigGold.png", goldIcon);
    figures.addImage("image/common/bigMoney.png", silverIcon);
    figures.addText(shortAmount(player().cost.gold), purseStyle, goldAt);
    figures.addText(shortAmount(player().king.silver), purseStyle, silverAt);
}

void TopBar::addBars() {
    const King& king = player().king;
    // The cast comes before the division, which would otherwise drop the fraction: 30 of 60 must
    // give 0.5, not 0.
    const double stamina = static_cast<double>(king.stamina) / tables().kingLv.atOrLast(king.level).energyMax;
    create_progressBar(*figures_, {.color = BarColor::Yellow,
                                   .x = barsX,
                                   .y = experienceY,
                                   .height = barHeight,
                                   .xScale = experienceRatio(tables(), king)});
    // Kept in a field, unlike the experience bar, because the tick changes its ratio between
    // redraws.
    stamina_ = create_progressBar(*figures_, {.x = barsX, .y = staminaY, .height = barHeight, .xScale = stamina});
}

void TopBar::addCountdowns(TopBarMode mode) {
    if (mode != TopBarMode::WithCountdowns) return;
    for (const double y : countdownRowsY) {
        addImage("image/civilization/boxitem.png", {countdownsX, y})->setWidth(countdownRowWidth);
    }
    // Zero stands until the first tick, and stays if stamina is already full and the clock does
    // not start.
    nextPoint_ = addText(formatTime(0), countdownStyle, nextPointAt);
    untilFull_ = addText(formatTime(0), countdownStyle, untilFullAt);
}

Handle<TopBar> kingBox(Game& game, Group& parent, TopBarMode mode) {
    return parent.add<TopBar>(game, mode);
}

void redrawShownTopBar(Game& game) {
    // The handle tests false when there is no bar to redraw, which makes the call harmless on
    // other screens.
    if (const Handle<TopBar>& bar = game.state<LatestTopBar>().bar) bar->redrawFigures();
}

std::string shortAmount(Amount amount) {
    // The division drops the remainder: 1,234,567 shows as 123萬, while 999,999 is still written in
    // full.
    return amount >= 1'000'000 ? std::to_string(amount / 10'000) + "萬" : std::to_string(amount);
}

}  // namespace palace
