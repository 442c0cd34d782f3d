#include "ui/popups/stamina_box.h"

#include "ui/boxes/modal_box.h"
#include "ui/boxes/toast.h"
#include "ui/common/palette.h"
#include "ui/popups/stamina_actions.h"
#include "ui/scenes/shop_scenes.h"

namespace palace {

namespace {

namespace texts {
constexpr TextId refilledByItem{"func", 5};
constexpr TextId refilledByGold{"func", 6};
constexpr TextId tooLittleGold{"func", 7};
constexpr TextId offerRecharge{"func", 8};
constexpr TextId noPurchasesLeft{"func", 9};
constexpr TextId vipBuysMore{"func", 10};
constexpr TextId title{"func", 11};
constexpr TextId itemEffect{"func", 12};
constexpr TextId itemsOwned{"func", 13};
constexpr TextId lacking{"func", 14};
constexpr TextId priceStart{"func", 15};
constexpr TextId priceEnd{"func", 16};
constexpr TextId goldEffect{"func", 17};
constexpr TextId goldOwned{"func", 18};
}  // namespace texts

constexpr TextStyle titleStyle{.size = 28, .color = {187, 143, 90}};
constexpr const char* useImage = "image/prince/button/shiyong.png";

void offerRecharge(Game& game, Group& parent) {
    const auto box = getBoxInfo(game, parent, {.y = 300, .heightCount = 250});
    constexpr TextStyle style{.size = 28, .color = {255, 216, 168}};
    box->addText(game.gString[texts::tooLittleGold], style, {240, 350});
    box->addText(game.gString[texts::offerRecharge], style, {240, 400});
    addButton(game, *box, "image/prince/button/queding2.png", {330, 480}, [&game, box] {
        gotoScene(game, scene::recharge);
        box->remove();
    });
    addButton(game, *box, "image/prince/button/quxiao2.png", {137, 480},
              [box] { box->after(100ms, [box] { box->remove(); }); });
}

class StaminaBox : public ModalBox {
public:
    StaminaBox(Parent parent, Game& game, Callback onBought)
        : ModalBox(parent, game, {.y = 270, .height = 180}), onBought_(std::move(onBought)) {
        addText(text(texts::title), titleStyle, {165, 269, ReferencePoint::CenterLeft});

        const auto owned = player().treasure.count(item::stamina);
        addOffer(330, "image/treasure/prop/1.png", itemTitle(), texts::itemEffect, texts::itemsOwned, owned);
        addButton(game, *this, owned > 0 ? useImage : ButtonImages::still("image/common/other/grayShiyong.png"),
                  {380, 360}, [this] { useItem(); });

        addImage("image/mainScene/gifts/line.png", {240, 390});

        const std::string price = text(texts::priceStart) + std::to_string(staminaPrice(game)) + text(texts::priceEnd);
        addOffer(450, "image/common/awardGold.png", price, texts::goldEffect, texts::goldOwned, player().cost.gold);
        addButton(game, *this, useImage, {380, 480}, [this] { buy(StaminaPayment::Gold); });
    }

private:
    [[nodiscard]] const std::string& itemTitle() const { return tables().treasure.at(item::stamina).title; }

    void addOffer(double y, const char* icon, const std::string& title, TextId effect, TextId ownedLabel,
                  Amount owned) {
        constexpr TextStyle description{.size = 27, .color = {208, 199, 185}};
        addImage(icon, {90, 90}, {100, y});
        addText(title, titleStyle, {165, y - 30, ReferencePoint::CenterLeft});
        addText(text(effect), description, {165, y, ReferencePoint::CenterLeft});
        addText(text(ownedLabel), description, {165, y + 30, ReferencePoint::CenterLeft});
        // The dark green figure needs a pale ground.
        addBox({76, 24}, color::linen, {255, y + 30, ReferencePoint::CenterLeft});
        addText(std::to_string(owned), {.size = 28, .color = {14, 84, 45}}, {260, y + 30, ReferencePoint::CenterLeft});
    }

    void useItem() {
        if (player().treasure.count(item::stamina) <= 0) return prompt(game_, itemTitle() + text(texts::lacking));
        buy(StaminaPayment::Item);
    }

    void buy(StaminaPayment payment) {
        if (player().buyTiliCount <= 0)
            return promptLines(game_, {text(texts::noPurchasesLeft), text(texts::vipBuysMore)});

        Group& owner = *parent();
        remove();
        const bool paysGold = payment == StaminaPayment::Gold;
        if (paysGold && player().cost.gold < staminaPrice(game_)) return offerRecharge(game_, owner);

        buyStamina(game_, payment, owner.whileShown([&game = game_, paysGold, onBought = std::move(onBought_)] {
            prompt(game, game.gString[paysGold ? texts::refilledByGold : texts::refilledByItem]);
            if (onBought) onBought();
        }));
    }

    Callback onBought_;
};

}  // namespace

void remindInfo(Game& game, Group& parent, Callback onBought) {
    parent.add<StaminaBox>(game, std::move(onBought));
}

}  // namespace palace
