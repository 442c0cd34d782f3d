/*
 * Draws two offers, one above the other, to shorten a task with an item or to end it for gold, and
 * turns a press into a request for the queue. The gold price is worked out once, from the time
 * left when the box opens, so the price shown, the one compared with the player's gold and the one
 * sent are the same. The time left is read again at the press.
 */
#include "screens/hanlin/affairs/speed_up_box.h"

#include "rules/hanlin/affairs.h"
#include "screens/hanlin/affairs/affair_actions.h"
#include "screens/hanlin/affairs/texts.h"
#include "screens/hanlin/hall.h"
#include "ui/boxes/toast.h"
#include "ui/common/palette.h"

namespace palace::hanlin {

using namespace affair_texts;

namespace {

constexpr double boxHeight = 300;
constexpr double itemOfferY = 355;
constexpr double goldOfferY = 470;
constexpr Point divider{240, 412};
constexpr double useButtonX = 376;
// Within an offer, from its line
constexpr double iconX = 104;
constexpr Size iconSize{90, 86};
constexpr double textX = 160;
// For the item offer at 355, the title stands at 325, the effect at 355 and the owned count at
// 383.
constexpr double toTitle = -30;
constexpr double toOwned = 28;
constexpr TextStyle effectStyle{.color = color::parchment};

}  // namespace

// queue_ is declared before price_ and so is set first, which timeLeft() needs while the price is
// being worked out. An item without a price counts as 0.
SpeedUpBox::SpeedUpBox(Parent parent, Game& game, std::size_t queue, Callback onHastened)
    : ModalBox(parent, game, {.heightCount = boxHeight}),
      queue_(queue),
      price_(affairFinishPrice(timeLeft(), player().priceOf(item::affairsSpeedUp).value_or(0))),
      onHastened_(*this, std::move(onHastened)) {
    constexpr const char* useImage = "image/prince/button/shiyong.png";
    addImage("image/hanlin/zhengwu/hastenTitle.png", frame().titlePosition());

    const Amount items = player().treasure.count(item::affairsSpeedUp);
    addOffer(itemOfferY, "image/treasure/prop/21.png", tables().treasure.at(item::affairsSpeedUp).title, itemEffect,
             itemsOwned, items);
    // Without an item a grey picture takes the button's place, so there is nothing to press.
    if (items >= 1) {
        addButton(game, *this, ButtonImages::withOver(useImage), {useButtonX, itemOfferY},
                  [this] { use(Payment::Item); });
    } else {
        addImage("image/common/other/grayShiyong.png", {useButtonX, itemOfferY});
    }

    addImage("image/mainScene/gifts/line.png", divider);
    addOffer(goldOfferY, "image/common/awardGold.png", text(priceStart) + std::to_string(price_) + text(priceEnd),
             goldEffect, goldOwned, player().cost.gold);
    addButton(game, *this, ButtonImages::withOver(useImage), {useButtonX, goldOfferY}, [this] { use(Payment::Gold); });
}

Seconds SpeedUpBox::timeLeft() const {
    return affairTimeLeft(tables(), player().zhengwu.government.at(queue_), game_.serverNow());
}

void SpeedUpBox::addOffer(double y, const char* icon, const std::string& title, TextId effect, TextId ownedLabel,
                          Amount owned) {
    addImage(icon, iconSize, {iconX, y});
    addText(title, styles::title, {textX, y + toTitle, ReferencePoint::CenterLeft});
    addText(text(effect), effectStyle, {textX, y, ReferencePoint::CenterLeft});
    addFigure(*this, text(ownedLabel), owned, {textX, y + toOwned});
}

void SpeedUpBox::use(Payment payment) {
    // The task may have run out while the box was open. Then the gold check is skipped, the box
    // closes and no request goes out.
    const bool isRunning = timeLeft() > 0;
    // Too little gold leaves the box open, so the item can still be chosen.
    if (isRunning && payment == Payment::Gold && player().cost.gold < price_) return prompt(game_, text(tooLittleGold));

    // Stops a second press during the 200 ms, which would send the request twice.
    addBlocker(*this);
    after(200ms, [this, payment, isRunning] {
        remove();
        if (!isRunning) return;
        payment == Payment::Item ? hastenAffair(game_, queue_, *onHastened_)
                                 : finishAffair(game_, queue_, price_, *onHastened_);
    });
}

}  // namespace palace::hanlin
