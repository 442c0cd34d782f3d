/*
 * Puts a button on the court while the first-recharge gift is unclaimed, and opens a panel from
 * it. The panel reads the player's claim flag and the amount paid, and from them shows one of
 * three buttons in the same spot: recharge, claim or claimed. A claim runs the request, then the
 * card reveal, and then marks the panel as claimed. The panel reports that back through a
 * callback, with which the group hides the court button.
 */
#include "screens/promotion/first_gift.h"

#include "screens/promotion/first_gift_actions.h"
#include "ui/cards/award_reveal.h"
#include "ui/controls.h"
#include "ui/router/loader.h"
#include "ui/router/router.h"
#include "ui/scenes/shop_scenes.h"
#include "ui/view.h"

namespace palace::promotion {

namespace {

// On the court
constexpr Point giftButton{50, 265};
// The panel
constexpr int veilAlpha = 150;
constexpr Point giftPicture{240, 400};
constexpr Point stateButton{240, 600};
/// The close button's right edge inside the picture's, and its top edge below the picture's
constexpr double closeInside = 5;
constexpr double closeBelow = 12;

class FirstGiftPanel : public View {
public:
    FirstGiftPanel(Parent parent, Game& game, Callback onClaimed) : View(parent, game), onClaimed_(*this, onClaimed) {
        addBlocker(*this, veilAlpha);
        const auto picture = addImage("image/throneroom/backGround/shouchong.png", giftPicture);
        addStateButtons();
        // Placed from the picture's measured size, since positions here are centres. In a picture
        // 400 wide, the button's right edge falls at 240 + 200 - 5 = 435.
        const auto close = addButton(game, *this, ButtonImages::withOver("image/common/button/juanClose.png"), {},
                                     [this] { remove(); });
        close->setPosition({picture->x() + picture->width() / 2 - closeInside - close->width() / 2,
                            picture->y() - picture->height() / 2 + closeBelow + close->height() / 2});
    }

private:
    void addStateButtons() {
        claim_ = addButton(game_, *this, ButtonImages::withOver("image/throneroom/button/get.png"), stateButton,
                           [this] { claim(); });
        claimed_ = addSilentButton(*this, ButtonImages::still("image/recharge/yilingqu.png"), stateButton, {});
        recharge_ = addButton(game_, *this, ButtonImages::withOver("image/throneroom/button/chongzhi.png"), stateButton,
                              [this] { goInto(game_, way::recharge); });
        // The three buttons share one position, so exactly one may be visible. A claimed gift wins
        // over the amount paid, and recharge takes what is left: neither claimed nor claimable.
        // Its line reads claim_'s visibility, so it must come after the line that sets it.
        const bool isClaimed = player().isGotFirstPayGift;
        claim_->setVisible(!isClaimed && player().cost.rechargeRMB > 0);
        claimed_->setVisible(isClaimed);
        recharge_->setVisible(!claim_->isVisible() && !isClaimed);
    }

    // The cards come first, and the panel changes in the callback given to the reveal.
    void claim() {
        claimFirstPayGift(game_, whileShown([this](const std::vector<AwardCard>& cards) {
                              bounceOff(game_, cards, whileShown([this] { showClaimed(); }));
                          }));
    }

    void showClaimed() {
        claim_->setVisible(false);
        claimed_->setVisible(true);
        // The callback may be empty, so it is tested before the call.
        if (*onClaimed_) (*onClaimed_)();
    }

    Held<Callback> onClaimed_;
    Handle<Button> claim_;
    Handle<Button> claimed_;
    Handle<Button> recharge_;
};

/// Holds the button while the gift is unclaimed, and the panel that the button opens.
class FirstGiftGroup : public View {
public:
    FirstGiftGroup(Parent parent, Game& game) : View(parent, game) {
        // A claimed gift leaves the group empty and giftBtn_ unset. That is enough for open(),
        // which is reached through the button alone.
        if (player().isGotFirstPayGift) return;
        giftBtn_ = addButton(game, *this, ButtonImages::withOver("image/throneroom/button/first.png"), giftButton,
                             [this] { open(); });
    }

private:
    /// What a claimed gift brings must find the beauties and the equipment loaded.
    void open() {
        loadChain(game_, {load::beauties, load::goods, load::firstPayGift},
                  whileShown([this] { add<FirstGiftPanel>(game_, [this] { giftBtn_->setVisible(false); }); }));
    }

    Handle<Button> giftBtn_;
};

}  // namespace

Handle<Group> firstGift(Game& game, Group& parent) {
    return parent.add<FirstGiftGroup>(game);
}

}  // namespace palace::promotion
