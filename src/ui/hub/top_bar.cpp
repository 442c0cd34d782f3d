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

/// The last level has no next one, and uses the step that led to it.
double experienceRatio(const Tables& tables, const King& king) {
    const int from = std::clamp(king.level, 1, tables.kingLv.lastId() - 1);
    const Amount step = tables.kingLv.at(from + 1).experience - tables.kingLv.at(from).experience;
    return static_cast<double>(king.experience) / static_cast<double>(step);
}

}  // namespace

TopBar::TopBar(Parent parent, Game& game, TopBarMode mode) : View(parent, game) {
    addImage("image/mainScene/backGround/top.png", {240, 0, ReferencePoint::TopCenter});
    addButton(game, *this, "image/mainScene/button/maozi.png", {45, 46}, [&game] { goInto(game, way::king); });
    addBars();
    addIdentity();
    addPurse();
    addCountdowns(mode);

    game.state<StaminaClock>().start(game, whileShown([this](const StaminaCountdowns& countdowns, double ratio) {
                                         stamina_->setRatio(ratio);
                                         if (!nextPoint_) return;
                                         nextPoint_->setText(formatTime(countdowns.nextPoint));
                                         untilFull_->setText(formatTime(countdowns.full));
                                     }));
}

void TopBar::removeGroup() {
    cancelTiliTimer(game_);
    remove();
}

void TopBar::addIdentity() {
    const auto plate = addImage("image/mainScene/backGround/vipBg.png", {120, 15});
    addText(fmt::format("VIP {}", player().cost.VIPlv), {.size = 24, .color = color::pear, .bold = true},
            plate->position());
    const auto name = addText(game_.rt.RoleName, {.size = 26, .color = color::amber, .bold = true},
                              {plate->bounds().right() + 10, 15, ReferencePoint::CenterLeft});
    addText(fmt::format("(Lv{})", player().king.level), {.size = 25, .color = color::willow, .bold = true},
            {name->bounds().right() + 11, 15, ReferencePoint::CenterLeft});
}

void TopBar::addPurse() {
    constexpr TextStyle style{.size = 20, .color = color::butter};
    addImage("image/common/bigGold.png", {330, 37});
    addImage("image/common/bigMoney.png", {330, 60});
    addText(shortAmount(player().cost.gold), style, {350, 37, ReferencePoint::CenterLeft});
    addText(shortAmount(player().king.silver), style, {350, 58, ReferencePoint::CenterLeft});
}

void TopBar::addBars() {
    const King& king = player().king;
    const double stamina = static_cast<double>(king.stamina) / tables().kingLv.atOrLast(king.level).energyMax;
    create_progressBar(
        *this,
        {.color = BarColor::Yellow, .x = 128.3, .y = 37.8, .height = 14.6, .xScale = experienceRatio(tables(), king)});
    stamina_ = create_progressBar(*this, {.x = 128.3, .y = 57.8, .height = 14.6, .xScale = stamina});
}

void TopBar::addCountdowns(TopBarMode mode) {
    if (mode != TopBarMode::WithCountdowns) return;
    for (const double y : {353, 388}) addImage("image/civilization/boxitem.png", {280, y})->setWidth(100);
    constexpr TextStyle style{.size = 28, .color = color::vanilla, .bold = true};
    nextPoint_ = addText(formatTime(0), style, {310, 338});
    untilFull_ = addText(formatTime(0), style, {310, 388});
}

Handle<TopBar> kingBox(Game& game, Group& parent, TopBarMode mode) {
    return parent.add<TopBar>(game, mode);
}

std::string shortAmount(Amount amount) {
    return amount >= 1'000'000 ? std::to_string(amount / 10'000) + "萬" : std::to_string(amount);
}

}  // namespace palace
