/*
 * Builds three boxes: one that opens a new palace for silver or gold, one that starts an upgrade,
 * and one that counts an upgrade down and offers to finish it. They share a height on the screen,
 * a close button and the styles of their lines. The first two check the player's means when
 * pressed and then hand over to the palace commands; the countdown sends nothing itself and leaves
 * finishing to its callback. A callback is copied out of its box before the box is removed,
 * because the box owns it.
 */
#include "screens/harem/palaces/palace_boxes.h"

#include <fmt/format.h>

#include "rules/harem/palace_works.h"
#include "rules/harem/palaces.h"
#include "screens/harem/palaces/palace_actions.h"
#include "screens/harem/palaces/texts.h"
#include "ui/boxes/toast.h"
#include "ui/common/palette.h"
#include "ui/common/text_runs.h"
#include "ui/common/time_text.h"

namespace palace::harem {

namespace {

using namespace palace_texts;

// Every box hangs from the same height; the countdown needs one line fewer.
constexpr double boxY = 240;
constexpr double boxMiddle = 280;
constexpr double countdownMiddle = 250;
constexpr Point closeButton{425, boxY - 10};
constexpr Millis closeDelay = 10ms;

// The opening box: the new palace above two offers side by side, apart by a divider.
constexpr Point newPalace{240, 338};
constexpr double newPalaceScale = 0.72;
constexpr double silverOfferX = 135;
constexpr double goldOfferX = 345;
constexpr double offerHeadingY = 432;
constexpr double offerPriceY = 470;
constexpr double offerButtonY = 524;
constexpr Point offerDivider{240, 478};
/// From an offer's centre line: the icon before its price, and the price after it.
constexpr double toPriceIcon = 6;
// Counted from the icon's centre, so beside an icon 38 wide the gap is 28 - 19 = 9.
constexpr double toPriceFigure = 28;

// The upgrade and countdown boxes: the next level's palace, then lines of label and value.
constexpr Point nextPalace{240, 322};
constexpr double nextPalaceScale = 0.6;
constexpr double firstLineY = 394;
constexpr double lineStep = 31;
/// Labels end here and values start just after.
constexpr double labelEnd = 240;
constexpr double valueStart = 241;
constexpr double toCostFigure = 26;
constexpr Point buildButton{240, 532};
constexpr Point finishButton{240, 503};

constexpr TextStyle offerHeadingStyle = styles::subheading;
constexpr TextStyle labelStyle = styles::caption;
constexpr TextStyle valueStyle{.size = 24, .color = color::willow};
// The icons are added without a size, so this number only reserves room for them; a picture of
// another width would upset the centring.
constexpr double iconWidth = 38;

std::string palaceImage(int level) {
    return fmt::format("image/harem/mainScene/backGround/palace/{}.png", level);
}

constexpr std::string_view silverIcon = "image/harem/mainScene/others/silver.png";
constexpr std::string_view goldIcon = "image/harem/mainScene/others/gold.png";

/// The level shown for the one after `level`, which the top level's picture stands for beyond it.
int pictureAfter(const Tables& tables, int level) {
    // With 10 as the last level, level 9 shows picture 10 and level 10 shows picture 10 again.
    return std::min(level + 1, tables.palaceAtt.lastId());
}

std::string charmChange(const Tables& tables, int level) {
    // At the top level both lookups fall on the last row, so the same charm stands on both sides
    // of the arrow.
    return fmt::format("{} → {}", tables.palaceAtt.atOrLast(level).charm, tables.palaceAtt.atOrLast(level + 1).charm);
}

void addLine(Group& box, std::string_view label, std::string_view value, double y) {
    box.addText(std::string{label}, labelStyle, {labelEnd, y, ReferencePoint::CenterRight});
    box.addText(std::string{value}, valueStyle, {valueStart, y, ReferencePoint::CenterLeft});
}

void addCloseButton(Game& game, ModalBox& box) {
    addButton(game, box, ButtonImages::withOver("image/prompt/close.png"), closeButton,
              [&box] { box.after(closeDelay, [&box] { box.remove(); }); });
}

}  // namespace

OpeningBox::OpeningBox(Parent parent, Game& game, Callback onOpened)
    : ModalBox(parent, game, {.y = boxY, .height = boxMiddle}, CloseButton::None),
      onOpened_(*this, std::move(onOpened)) {
    addImage("image/harem/others/popup/addPalace.png", frame().titlePosition());
    addImage(palaceImage(1), newPalace)->setScale(newPalaceScale);
    // Without a next site the box is still drawn, with a default price, and pressing either offer
    // merely closes it.
    const OpeningPrice price = openingPrice(tables(), player()).value_or(OpeningPrice{});
    addOffer(silverOfferX, openWithSilver, std::string{silverIcon}, price.silver, [this] { open(false); });
    addImage("image/other/12.png", offerDivider);
    addOffer(goldOfferX, openWithGold, std::string{goldIcon}, price.gold, [this] { open(true); });
    addCloseButton(game, *this);
}

void OpeningBox::addOffer(double x, TextId heading, const std::string& icon, Amount price, Callback onPress) {
    addText(text(heading), offerHeadingStyle, {x, offerHeadingY});
    // The label, the icon and the price make one line, centred on the offer.
    const auto label = addText(text(palace_texts::price), labelStyle, {0, offerPriceY, ReferencePoint::CenterLeft});
    // Both texts are added at x 0 only to be measured; they get their places once the width of the
    // whole line is known.
    const auto figure = addText(std::to_string(price), valueStyle, {0, offerPriceY, ReferencePoint::CenterLeft});
    // From the icon's centre to the price is already part of the 28, so half the icon is taken off
    // again. With a label of 50 and a price of 60 the width is 50 + 6 + 38 + 28 - 19 + 60 = 163.
    // For the offer at 135 the line then runs from 53.5 to 216.5, with the icon's centre at 128.5
    // and the price from 156.5.
    const double width = label->width() + toPriceIcon + iconWidth + toPriceFigure - iconWidth / 2 + figure->width();
    const double start = x - width / 2;
    label->setPosition({start, offerPriceY});
    const double iconX = start + label->width() + toPriceIcon + iconWidth / 2;
    addImage(icon, {iconX, offerPriceY});
    figure->setPosition({iconX + toPriceFigure, offerPriceY});
    addButton(game_, *this, ButtonImages::withOver("image/harem/button/addPalace.png"), {x, offerButtonY},
              std::move(onPress));
}

void OpeningBox::open(bool inGold) {
    // The price is worked out again at the press, since the state may have changed while the box
    // was open.
    const auto price = openingPrice(tables(), player());
    if (!price) return remove();
    // Too little silver or gold only brings up a message; the box stays, so the player can take
    // the other offer.
    if (!inGold && player().king.silver < price->silver) return prompt(game_, text(tooLittleSilver));
    if (inGold && player().cost.gold < price->gold) return prompt(game_, text(tooLittleGold));
    openPalace(game_, inGold ? Payment::Gold : Payment::Silver, whileShown([this] {
                   // The copy comes before the removal, since the held callback goes with the box.
                   const Callback opened = *onOpened_;
                   remove();
                   if (opened) opened();
               }));
}

UpgradeBox::UpgradeBox(Parent parent, Game& game, int position, Callback onStarted)
    : ModalBox(parent, game, {.y = boxY, .height = boxMiddle}, CloseButton::None),
      position_(position),
      onStarted_(*this, std::move(onStarted)) {
    const int level = palaceAt(player(), position).level;
    // Takes the last row for a level beyond the table, so the box can be drawn for any level from
    // the table's start upwards.
    const PalaceLevelRow& row = tables().palaceAtt.atOrLast(level);
    addImage("image/harem/others/popup/buildTitle.png", frame().titlePosition());
    addImage(palaceImage(pictureAfter(tables(), level)), nextPalace)->setScale(nextPalaceScale);

    // The lines fall at 394, 425, 456 and 487, as y grows by 31 before each further line.
    double y = firstLineY;
    addLine(*this, text(nextLevel), fmt::format("Lv{}", level + 1), y);
    addLine(*this, text(charmBonus), charmChange(tables(), level), y += lineStep);
    y += lineStep;
    addText(text(upgradeCost), labelStyle, {labelEnd, y, ReferencePoint::CenterRight});
    addImage(std::string{silverIcon}, {valueStart + iconWidth / 2, y});
    // The icon's centre is 241 + 19 = 260 and the figure starts at 241 + 38 + 26 - 19 = 286, which
    // is 26 past that centre.
    addText(std::to_string(row.upgradeCost), valueStyle,
            {valueStart + iconWidth + toCostFigure - iconWidth / 2, y, ReferencePoint::CenterLeft});
    addLine(*this, text(upgradeTime), formatTime(row.upgradeTime), y += lineStep);

    addButton(game, *this, ButtonImages::withOver("image/harem/button/build.png"), buildButton, [this] { build(); });
    addCloseButton(game, *this);
}

// Everything needed later is copied into locals first, because the box is removed before the
// checks and no member may be used after that. Closing first also means that the box is gone
// whether the upgrade starts or not.
void UpgradeBox::build() {
    Game& game = game_;
    const int position = position_;
    const Callback started = *onStarted_;
    remove();
    // With no idle builder the press ends here without a message; the command below would throw on
    // the missing builder.
    if (!firstIdleBuilder(game.rt.data)) return;
    const Palace& palace = palaceAt(game.rt.data, position);
    if (game.rt.data.king.silver < game.gSetting.palaceAtt.at(palace.level).upgradeCost) {
        return prompt(game, game.gString[tooLittleSilver]);
    }
    // The continuation holds only the copied callback, as the reply arrives after the box has
    // gone.
    startUpgrade(game, position, [started] {
        if (started) started();
    });
}

// The finish button starts hidden, and the first tick decides whether it shows. The callback runs
// only from that button; closing the box leaves the upgrade as it is.
CountdownBox::CountdownBox(Parent parent, Game& game, int position, Callback onFinish)
    : ModalBox(parent, game, {.y = boxY, .height = countdownMiddle}, CloseButton::None),
      position_(position),
      onFinish_(*this, std::move(onFinish)) {
    const int level = palaceAt(player(), position).level;
    addImage("image/harem/others/popup/buildTitle.png", frame().titlePosition());
    addImage(palaceImage(pictureAfter(tables(), level)), nextPalace)->setScale(nextPalaceScale);

    double y = firstLineY;
    const auto addCentred = [this](std::string_view label, const std::string& value, double lineY) {
        return addCenteredRuns(*this, {{std::string{label}, labelStyle.color}, {value, valueStyle.color}},
                               {screenW / 2, lineY}, labelStyle);
    };
    addCentred(text(nextLevel), fmt::format("Lv{}", level + 1), y);
    addCentred(text(charmBonus), charmChange(tables(), level), y += lineStep);
    y += lineStep;
    // The time is its own text, so that it changes in place; the line is centred on its widest value.
    const auto label = addText(text(timeLeft), labelStyle, {0, y, ReferencePoint::CenterLeft});
    // Zero is only a placeholder for measuring; the first tick, at the end of the constructor,
    // puts in the real time.
    timeLeft_ = addText(formatTime(0), valueStyle, {0, y, ReferencePoint::CenterLeft});
    const double start = screenW / 2 - (label->width() + timeLeft_->width()) / 2;
    label->setPosition({start, y});
    timeLeft_->setPosition({start + label->width(), y});

    // The order matters: the timer stops, the callback is copied, the box goes, and only then does
    // the callback run, so it may open another box in its place.
    finish_ = addButton(game, *this, ButtonImages::withOver("image/harem/button/end.png"), finishButton, [this] {
        countdown_.cancel();
        const Callback finish = *onFinish_;
        remove();
        if (finish) finish();
    });
    finish_->setVisible(false);
    addButton(game, *this, ButtonImages::withOver("image/prompt/close.png"), closeButton, [this] {
        // Stops the ticking at once, so no tick falls into the short delay before the box goes.
        countdown_.cancel();
        after(closeDelay, [this] { remove(); });
    });

    tick();
    // A visible button means that the time has already run out, so no timer is needed. If the
    // upgrade had ended before the box opened, the button stays hidden, the timer starts, and its
    // first tick cancels it.
    if (finish_->isVisible()) return;
    countdown_ = every(1000ms, [this] { tick(); });
}

// Reckons the time left from the server's clock on each call instead of counting down, so a late
// tick corrects itself.
void CountdownBox::tick() {
    const Palace& palace = palaceAt(player(), position_);
    // The upgrade may have ended by another road; the box then shows it as done.
    const Seconds left = palace.builder ? upgradeTimeLeft(tables(), player(), palace, game_.serverNow()) : 0;
    timeLeft_->setText(formatTime(left));
    if (left > 0) return;
    countdown_.cancel();
    // The button appears only while the palace still has its builder, since finishing needs that
    // builder's queue number.
    finish_->setVisible(palace.builder.has_value());
}

}  // namespace palace::harem
