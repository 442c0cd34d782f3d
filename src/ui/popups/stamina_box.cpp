#include "ui/popups/stamina_box.h"

#include "platform/display/held.h"
#include "ui/boxes/modal_box.h"
#include "ui/boxes/toast.h"
#include "ui/common/palette.h"
#include "ui/popups/stamina_actions.h"
#include "ui/scenes/shop_scenes.h"

namespace palace {

namespace {

constexpr StaminaBoxTexts toolkitTexts{
    .refilledByItem = {"func", 5},
    .refilledByGold = {"func", 6},
    .tooLittleGold = {"func", 7},
    .offerRecharge = {"func", 8},
    .noPurchasesLeft = {"func", 9},
    .vipBuysMore = {"func", 10},
    .title = {"func", 11},
    .itemEffect = {"func", 12},
    .itemsOwned = {"func", 13},
    .lacking = {"func", 14},
    .priceStart = {"func", 15},
    .priceEnd = {"func", 16},
    .goldEffect = {"func", 17},
    .goldOwned = {"func", 18},
};

constexpr TextStyle titleStyle{.size = 28, .color = color::camel};
constexpr const char* useImage = "image/prince/button/shiyong.png";

void offerRecharge(Game& game, Group& parent, const StaminaBoxSpec& spec) {
    const double y = spec.rechargeY;
    const auto box = getBoxInfo(game, parent, {.y = y, .heightCount = 250, .images = spec.frame.images});
    constexpr TextStyle style{.size = 28, .color = color::bisque};
    box->addText(game.gString[spec.texts.tooLittleGold], style, {240, y + 50});
    box->addText(game.gString[spec.texts.offerRecharge], style, {240, y + 100});
    addButton(game, *box, "image/prince/button/queding2.png", {330, y + 180}, [&game, box] {
        gotoScene(game, scene::recharge);
        box->remove();
    });
    addButton(game, *box, "image/prince/button/quxiao2.png", {137, y + 180},
              [box] { box->after(100ms, [box] { box->remove(); }); });
}

class StaminaBox : public ModalBox {
public:
    StaminaBox(Parent parent, Game& game, const StaminaBoxSpec& spec, Callback onBought)
        : ModalBox(parent, game, spec.frame),
          spec_(spec),
          price_(staminaPrice(game)),
          onBought_(*this, std::move(onBought)) {
        addText(text(spec_.texts.title), titleStyle, {165, frame().titlePosition().y - 1, ReferencePoint::CenterLeft});

        const auto owned = player().treasure.count(item::stamina);
        addOffer(330, "image/treasure/prop/1.png", itemTitle(), spec_.texts.itemEffect, spec_.texts.itemsOwned, owned);
        addButton(game, *this, owned > 0 ? useImage : ButtonImages::still("image/common/other/grayShiyong.png"),
                  {380, 360}, [this] { useItem(); });

        addImage("image/mainScene/gifts/line.png", {240, 390});

        const std::string price = text(spec_.texts.priceStart) + std::to_string(price_) + text(spec_.texts.priceEnd);
        addOffer(450, "image/common/awardGold.png", price, spec_.texts.goldEffect, spec_.texts.goldOwned,
                 player().cost.gold);
        addButton(game, *this, useImage, {380, 480}, [this] { buy(StaminaPayment::Gold); });
    }

private:
    [[nodiscard]] const std::string& itemTitle() const { return tables().treasure.at(item::stamina).title; }

    void addOffer(double y, const char* icon, const std::string& title, TextId effect, TextId ownedLabel,
                  Amount owned) {
        constexpr TextStyle description{.size = 27, .color = color::sand};
        addImage(icon, {90, 90}, {100, y});
        addText(title, titleStyle, {165, y - 30, ReferencePoint::CenterLeft});
        addText(text(effect), description, {165, y, ReferencePoint::CenterLeft});
        addText(text(ownedLabel), description, {165, y + 30, ReferencePoint::CenterLeft});
        // The dark green figure needs a pale ground.
        addBox({76, 24}, color::linen, {255, y + 30, ReferencePoint::CenterLeft});
        addText(std::to_string(owned), {.size = 28, .color = color::spruce}, {260, y + 30, ReferencePoint::CenterLeft});
    }

    void useItem() {
        if (player().treasure.count(item::stamina) <= 0) return prompt(game_, itemTitle() + text(spec_.texts.lacking));
        buy(StaminaPayment::Item);
    }

    void buy(StaminaPayment payment) {
        if (player().buyTiliCount <= 0)
            return promptLines(game_, {text(spec_.texts.noPurchasesLeft), text(spec_.texts.vipBuysMore)});

        Group& owner = *parent();
        remove();
        const bool paysGold = payment == StaminaPayment::Gold;
        if (paysGold && player().cost.gold < price_) return offerRecharge(game_, owner, spec_);

        const TextId refilled = paysGold ? spec_.texts.refilledByGold : spec_.texts.refilledByItem;
        const StaminaPurchase purchase{.payment = payment, .goldPrice = price_, .cap = spec_.cap};
        buyStamina(game_, purchase, owner.whileShown([&game = game_, refilled, onBought = std::move(*onBought_)] {
            prompt(game, game.gString[refilled]);
            if (onBought) onBought();
        }));
    }

    StaminaBoxSpec spec_;
    Amount price_;
    Held<Callback> onBought_{*this};
};

}  // namespace

void addStaminaBox(Game& game, Group& parent, const StaminaBoxSpec& spec, Callback onBought) {
    parent.add<StaminaBox>(game, spec, std::move(onBought));
}

void remindInfo(Game& game, Group& parent, Callback onBought) {
    addStaminaBox(game, parent, {.texts = toolkitTexts, .frame = {.y = 270, .height = 180}, .rechargeY = 300},
                  std::move(onBought));
}

}  // namespace palace
