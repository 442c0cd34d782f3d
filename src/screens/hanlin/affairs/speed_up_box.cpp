#include "screens/hanlin/affairs/speed_up_box.h"

#include "rules/hanlin/affairs.h"
#include "screens/hanlin/affairs/affair_actions.h"
#include "screens/hanlin/affairs/texts.h"
#include "screens/hanlin/hall.h"
#include "ui/boxes/toast.h"
#include "ui/common/palette.h"

namespace palace::hanlin {

using namespace affair_texts;

SpeedUpBox::SpeedUpBox(Parent parent, Game& game, std::size_t queue, Callback onHastened)
    : ModalBox(parent, game, {.heightCount = 300}),
      queue_(queue),
      price_(affairFinishPrice(timeLeft(), player().priceOf(item::affairsSpeedUp).value_or(0))),
      onHastened_(*this, std::move(onHastened)) {
    constexpr const char* useImage = "image/prince/button/shiyong.png";
    addImage("image/hanlin/zhengwu/hastenTitle.png", frame().titlePosition());

    const Amount items = player().treasure.count(item::affairsSpeedUp);
    addOffer(355, "image/treasure/prop/21.png", tables().treasure.at(item::affairsSpeedUp).title, itemEffect,
             itemsOwned, items);
    if (items >= 1) {
        addButton(game, *this, useImage, {376, 355}, [this] { use(Payment::Item); });
    } else {
        addImage("image/common/other/grayShiyong.png", {376, 355});
    }

    addImage("image/mainScene/gifts/line.png", {240, 412});
    addOffer(470, "image/common/awardGold.png", text(priceStart) + std::to_string(price_) + text(priceEnd), goldEffect,
             goldOwned, player().cost.gold);
    addButton(game, *this, useImage, {376, 470}, [this] { use(Payment::Gold); });
}

Seconds SpeedUpBox::timeLeft() const {
    return affairTimeLeft(tables(), player().zhengwu.government.at(queue_), game_.serverNow());
}

void SpeedUpBox::addOffer(double y, const char* icon, const std::string& title, TextId effect, TextId ownedLabel,
                          Amount owned) {
    addImage(icon, {90, 86}, {104, y});
    addText(title, {.size = 28, .color = color::amber, .bold = true}, {160, y - 30, ReferencePoint::CenterLeft});
    addText(text(effect), {.color = color::parchment}, {160, y, ReferencePoint::CenterLeft});
    addFigure(*this, text(ownedLabel), owned, {160, y + 28});
}

void SpeedUpBox::use(Payment payment) {
    const bool isRunning = timeLeft() > 0;
    if (isRunning && payment == Payment::Gold && player().cost.gold < price_) return prompt(game_, text(tooLittleGold));

    addBlocker(*this);
    after(200ms, [this, payment, isRunning] {
        remove();
        if (!isRunning) return;
        payment == Payment::Item ? hastenAffair(game_, queue_, *onHastened_)
                                 : finishAffair(game_, queue_, price_, *onHastened_);
    });
}

}  // namespace palace::hanlin
