/*
 * Offers two ways to speed up a voyage: an item that takes some time off, or gold that finishes
 * it. The dialog borrows the dock's countdown while it is open and calls `onClosing` before it
 * goes. Either choice dismisses the dialog first, then checks that the voyage is still under way,
 * and only then sends the request. The toast and the listener follow from the request's
 * continuation.
 */
#include "screens/harbor/speed_up_dialog.h"

#include <fmt/format.h>

#include "rules/harbor/voyages.h"
#include "screens/harbor/dialogs.h"
#include "screens/harbor/harbor_actions.h"
#include "screens/harbor/texts.h"
#include "ui/boxes/toast.h"
#include "ui/common/palette.h"

namespace palace::harbor {

namespace {

constexpr double boxHeight = 410;
/// The close button stands a little above the title's line.
constexpr double closeButtonX = 425;
constexpr double closeButtonRise = 10;
// The head line: where the voyage goes, and its countdown
constexpr double headY = 268;
constexpr double destinationX = 70;
constexpr double countdownX = 345;
constexpr double countdownScale = 1.2;
// The two offers, the item's above the gold's; within one, from its centre line
constexpr double itemY = 364;
constexpr double goldY = 500;
constexpr double textX = 166;
constexpr double buttonX = 366;
constexpr Size offerBackSize{370, 124};
constexpr double offerBackX = 240;
constexpr Size offerPictureSize{90, 86};
constexpr double offerPictureX = 112;
constexpr double toOfferTitle = -32;
constexpr double toOwned = 32;
constexpr TextStyle effectStyle{.size = 25, .color = color::apricot};

/// What follows a confirmed speed-up, by when the dialog is gone.
Then<> toastThen(Game& game, TextId message, Callback listener) {
    // The callback owns its copy of the listener and holds nothing of the dialog, whose options
    // are gone by the time it runs.
    return [&game, message, listener = std::move(listener)] {
        prompt(game, game.gString[message]);
        listener();
    };
}

}  // namespace

SpeedUpDialog::SpeedUpDialog(Parent parent, Game& game, int dock, SpeedUpOptions options)
    : ModalBox(parent, game, {.heightCount = boxHeight}, CloseButton::None),
      dock_(dock),
      options_(*this, std::move(options)) {
    addTitle(*this, frame(), text(texts::speedUpTitle));
    addButton(game, *this, ButtonImages::withOver("image/prompt/close.png"),
              {closeButtonX, frame().titlePosition().y - closeButtonRise}, [this] { dismiss(); });
    // If the dock's sea has no row, only the destination is left out and both offers still appear.
    if (const SeaRow* const sea = seas(tables()).find(player().dockList.at(dock).seaNum)) {
        addFigure(*this, text(texts::destination), sea->name, {destinationX, headY}, figureStyle);
    }
    // This is the dock's own group, not a copy, so whoever takes it back finds the position and
    // scale set here.
    insert(options_->countdown);
    options_->countdown->setPosition({countdownX, headY});
    options_->countdown->setScale(countdownScale);

    addItemOffer();
    // The price is worked out once, on opening, and passed along to useGold. The player thus pays
    // the figure shown, even if time has passed since. An item without a price counts as 0 in the
    // sum.
    addGoldOffer(finishingPrice(tables(), remaining(), player().priceOf(item::voyageSpeedUp).value_or(0)));
}

void SpeedUpDialog::addItemOffer() {
    const TreasureRow& row = tables().treasure.at(item::voyageSpeedUp);
    addOffer(itemY, itemImage(row.id), row.title,
             fmt::format("{}{}{}", text(texts::shortensStart), row.effect, text(texts::shortensEnd)));
    addFigure(*this, text(texts::speedUpItemsOwned), std::to_string(player().treasure.count(row.id)),
              {textX, itemY + toOwned}, figureStyle);
    addUseButton(game_, *this, row.id, texts::noSpeedUpItem, {buttonX, itemY}, [this] { useItem(); });
}

void SpeedUpDialog::addGoldOffer(Amount price) {
    addOffer(goldY, "image/common/awardGold.png",
             fmt::format("{}{}{}", text(texts::goldPriceStart), price, text(texts::goldPriceEnd)),
             text(texts::finishesAtOnce));
    addFigure(*this, text(texts::goldOwned), std::to_string(player().cost.gold), {textX, goldY + toOwned}, figureStyle);
    addButton(game_, *this, ButtonImages::withOver("image/prince/button/shiyong.png"), {buttonX, goldY},
              [this, price] { useGold(price); });
}

// All parts are placed from the centre line `y`. For the gold offer at 500, the title is at 468,
// the effect at 500, and the owned amount, which the caller adds, at 532.
void SpeedUpDialog::addOffer(double y, const std::string& image, const std::string& title, const std::string& effect) {
    addImage("image/smallBackGround/1.png", offerBackSize, {offerBackX, y});
    addImage(image, offerPictureSize, {offerPictureX, y});
    addText(title, styles::title, {textX, y + toOfferTitle, ReferencePoint::CenterLeft});
    addText(effect, effectStyle, {textX, y, ReferencePoint::CenterLeft});
}

Seconds SpeedUpDialog::remaining() const {
    // Worked out anew from the server's time at each call, so it can reach 0 while the dialog is
    // open.
    return secondsToArrival(tables(), player().dockList.at(dock_), game_.serverNow());
}

void SpeedUpDialog::useItem() {
    // The dialog is removed only after a delay, so its members can still be used in the rest of
    // this method.
    dismiss();
    // If the voyage has arrived in the meantime, the method ends with a notice and no item is
    // spent.
    if (remaining() == 0) return prompt(game_, text(texts::arrivedBeforeItem));
    speedUpWithItem(game_, dock_, toastThen(game_, texts::spedUp, options_->onShortened));
}

void SpeedUpDialog::useGold(Amount price) {
    dismiss();
    // A balance equal to the price is enough. The recharge dialog goes to the parent, since
    // anything placed in this one would vanish with it.
    if (price > player().cost.gold) return showRechargeDialog(game_, *parent());
    if (remaining() == 0) return prompt(game_, text(texts::arrivedBeforeGold));
    finishWithGold(game_, dock_, price, toastThen(game_, texts::finished, options_->onFinished));
}

void SpeedUpDialog::dismiss() {
    // The blocker covers the dialog for the 50 ms until it goes, so that a second tap does not
    // start another speed-up.
    addBlocker(*this);
    after(50ms, [this] {
        // Must come before `remove`: the borrowed countdown is still inside this dialog and would
        // be removed with it.
        options_->onClosing();
        remove();
    });
}

}  // namespace palace::harbor
