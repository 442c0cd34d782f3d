/*
 * A box that offers a stamina refill for an item or for gold, and the recharge offer that takes
 * its place when gold is short. A press passes through the checks in order: item in stock, for the
 * item offer; purchases left; and, for gold, enough of it. A failure of the first two leaves the
 * box open with a message. Otherwise the box is removed, and either the recharge offer or the
 * purchase request follows on its parent. The caller's callback runs after a successful purchase.
 */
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
/// The title stands left of the top slice's centre, a unit above it.
constexpr Place titleAt{165, -1, ReferencePoint::CenterLeft};
// The two offers: the item and the gold
constexpr double itemOfferY = 330;
constexpr Point useItemButton{380, 360};
constexpr Point divider{240, 390};
constexpr double goldOfferY = 450;
constexpr Point buyButton{380, 480};
// An offer, from its line
constexpr Size iconSize{90, 90};
constexpr double iconX = 100;
constexpr double textX = 165;
constexpr double lineStep = 30;
constexpr TextStyle descriptionStyle{.size = 27, .color = color::sand};
/// The dark green figure needs a pale ground.
constexpr Size ownedGround{76, 24};
constexpr double ownedGroundX = 255;
constexpr double ownedX = 260;
constexpr TextStyle ownedStyle{.size = 28, .color = color::spruce};
// The offer to recharge, from its frame's top
constexpr double rechargeHeight = 250;
constexpr double rechargeCenterX = 240;
constexpr TextStyle rechargeStyle{.size = 28, .color = color::bisque};
constexpr double toTooLittleGold = 50;
constexpr double toOfferRecharge = 100;
constexpr double toRechargeButtons = 180;
constexpr double rechargeOkX = 330;
constexpr double rechargeCancelX = 137;
// The toolkit's own box, tall enough for the gold offer's last line and button
constexpr BoxSpec toolkitFrame{.y = 270, .height = 210};
constexpr double toolkitRechargeY = 300;

// The whole offer hangs from one height: with 300 as its top, the texts stand at 350 and 400 and
// the buttons at 480. It borrows the frame pictures of the stamina box, so both look alike.
void offerRecharge(Game& game, Group& parent, const StaminaBoxSpec& spec) {
    const double y = spec.rechargeY;
    const auto box = getBoxInfo(game, parent, {.y = y, .heightCount = rechargeHeight, .images = spec.frame.images});
    box->addText(game.gString[spec.texts.tooLittleGold], rechargeStyle, {rechargeCenterX, y + toTooLittleGold});
    box->addText(game.gString[spec.texts.offerRecharge], rechargeStyle, {rechargeCenterX, y + toOfferRecharge});
    addButton(game, *box, ButtonImages::withOver("image/prince/button/queding2.png"),
              {rechargeOkX, y + toRechargeButtons}, [&game, box] {
                  gotoScene(game, scene::recharge);
                  box->remove();
              });
    // Cancelling closes the offer after a short wait and does not bring the stamina box back.
    addButton(game, *box, ButtonImages::withOver("image/prince/button/quxiao2.png"),
              {rechargeCancelX, y + toRechargeButtons}, [box] { box->after(100ms, [box] { box->remove(); }); });
}

// The price is taken once, when the box is built, so the price shown, the check against the
// player's gold and the amount charged are the same number.
class StaminaBox : public ModalBox {
public:
    StaminaBox(Parent parent, Game& game, const StaminaBoxSpec& spec, Callback onBought)
        : ModalBox(parent, game, spec.frame),
          spec_(spec),
          price_(staminaPrice(game)),
          onBought_(*this, std::move(onBought)) {
        // The height follows the frame's own title position, so a frame placed elsewhere carries
        // the title along; the x is fixed.
        addText(text(spec_.texts.title), titleStyle,
                {titleAt.x, frame().titlePosition().y + titleAt.y, ReferencePoint::CenterLeft});

        const auto owned = player().treasure.count(item::stamina);
        addOffer(itemOfferY, "image/treasure/prop/1.png", itemTitle(), spec_.texts.itemEffect, spec_.texts.itemsOwned,
                 owned);
        // Without items the button looks grey but still takes presses, which is how the player
        // gets the message that the item is lacking.
        addButton(
            game, *this,
            owned > 0 ? ButtonImages::withOver(useImage) : ButtonImages::still("image/common/other/grayShiyong.png"),
            useItemButton, [this] { useItem(); });

        addImage("image/mainScene/gifts/line.png", divider);

        // The number stands between two texts so that each wording can put it where it belongs.
        // The result serves as the title of the gold offer, where the item offer has the item's
        // name.
        const std::string price = text(spec_.texts.priceStart) + std::to_string(price_) + text(spec_.texts.priceEnd);
        addOffer(goldOfferY, "image/common/awardGold.png", price, spec_.texts.goldEffect, spec_.texts.goldOwned,
                 player().cost.gold);
        addButton(game, *this, ButtonImages::withOver(useImage), buyButton, [this] { buy(StaminaPayment::Gold); });
    }

private:
    [[nodiscard]] const std::string& itemTitle() const { return tables().treasure.at(item::stamina).title; }

    // Lays out three lines around the given height, one step apart: for 330 they stand at 300, 330
    // and 360. The icon is centred on the middle line, and the amount owned shares the last line
    // with its label.
    void addOffer(double y, const char* icon, const std::string& title, TextId effect, TextId ownedLabel,
                  Amount owned) {
        addImage(icon, iconSize, {iconX, y});
        addText(title, titleStyle, {textX, y - lineStep, ReferencePoint::CenterLeft});
        addText(text(effect), descriptionStyle, {textX, y, ReferencePoint::CenterLeft});
        addText(text(ownedLabel), descriptionStyle, {textX, y + lineStep, ReferencePoint::CenterLeft});
        // Added before the figure so that it lies beneath it. It spans 255 to 331 and the figure
        // starts at 260, so a long figure runs past its right end.
        addBox(ownedGround, color::linen, {ownedGroundX, y + lineStep, ReferencePoint::CenterLeft});
        addText(std::to_string(owned), ownedStyle, {ownedX, y + lineStep, ReferencePoint::CenterLeft});
    }

    void useItem() {
        // Counted again at the press, because the count that chose the button's picture dates from
        // when the box was built.
        if (player().treasure.count(item::stamina) <= 0) return prompt(game_, itemTitle() + text(spec_.texts.lacking));
        buy(StaminaPayment::Item);
    }

    void buy(StaminaPayment payment) {
        // This limit holds for items as well as gold, since either kind of refill uses up one
        // purchase. It is tested before the box is removed, so the player can still read the
        // offers.
        if (player().buyTiliCount <= 0)
            return promptLines(game_, {text(spec_.texts.noPurchasesLeft), text(spec_.texts.vipBuysMore)});

        // The parent is fetched while the box still hangs in it; the recharge offer and the reply
        // handler both need it after the removal.
        Group& owner = *parent();
        remove();
        const bool paysGold = payment == StaminaPayment::Gold;
        // Gold equal to the price is enough: at a price of 50, 49 leads to the recharge offer and
        // 50 to the purchase. The caller's callback is dropped in the first case.
        if (paysGold && player().cost.gold < price_) return offerRecharge(game_, owner, spec_);

        const TextId refilled = paysGold ? spec_.texts.refilledByGold : spec_.texts.refilledByItem;
        const StaminaPurchase purchase{.payment = payment, .goldPrice = price_, .cap = spec_.cap};
        // The reply arrives after this box has gone, so the handler is tied to the parent and
        // carries its own copies of what it needs. The message comes first, and the callback may
        // be empty.
        buyStamina(game_, purchase, owner.whileShown([&game = game_, refilled, onBought = std::move(*onBought_)] {
            prompt(game, game.gString[refilled]);
            if (onBought) onBought();
        }));
    }

    StaminaBoxSpec spec_;
    Amount price_;
    // Moved out by a purchase, which removes the box as well, so it serves once.
    Held<Callback> onBought_{*this};
};

}  // namespace

void addStaminaBox(Game& game, Group& parent, const StaminaBoxSpec& spec, Callback onBought) {
    parent.add<StaminaBox>(game, spec, std::move(onBought));
}

void remindInfo(Game& game, Group& parent, Callback onBought) {
    addStaminaBox(game, parent, {.texts = toolkitTexts, .frame = toolkitFrame, .rechargeY = toolkitRechargeY},
                  std::move(onBought));
}

}  // namespace palace
