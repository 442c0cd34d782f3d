/*
 * Holds the three promotion tabs under one header with the player's silver and gold. showTab
 * throws away the current tab's group and builds a new one with its own tab bar, so no tab keeps
 * state while it is hidden. The tabs reach back to the scene through a TabContext: its callbacks
 * refresh the header, and its popups group carries boxes that should lie over the whole scene.
 */
#include "screens/recharge/promotions/promotions_scene.h"

#include "screens/recharge/promotions/limited_offers_view.h"
#include "screens/recharge/promotions/promotion_actions.h"
#include "screens/recharge/promotions/rebate_view.h"
#include "screens/recharge/promotions/vip_packs_view.h"
#include "ui/common/palette.h"
#include "ui/list/tab_bar.h"
#include "ui/scenes/court_scenes.h"

namespace palace::promotions {

namespace {

// The frame
constexpr Point titleAt{240, 42};
constexpr Point backButton{440, 42};
constexpr Point frameAt{240, 438};
// What the player holds, on the strip under the title, clear of the frame's rim
constexpr double headerY = 98;
constexpr Point strip{240, headerY};
constexpr Size stripSize{430, 32};
constexpr Point silverIcon{70, headerY};
constexpr Place silverAmount{92, headerY, ReferencePoint::CenterLeft};
constexpr Point goldIcon{270, headerY};
constexpr Place goldAmount{292, headerY, ReferencePoint::CenterLeft};
constexpr TextStyle amountStyle{.size = 24, .color = color::amber, .bold = true};
// The tabs
constexpr Point firstTab{95, 135};
constexpr double tabStep = 100;

}  // namespace

PromotionsScene::PromotionsScene(Parent parent, Game& game) : Screen(parent, game) {
    addBackdrop(*this, "image/bigBackGround/2.jpg");
    addImage("image/promotion/tehui.png", titleAt);
    // The header is made before the first tab, because the callbacks given to a tab write to
    // silver_ and gold_. The frame comes last so that it lies over the tab's edges.
    addHeader();
    addButton(game, *this, ButtonImages::withOver("image/back1.png"), backButton,
              [this] { gotoScene(game_, scene::hub); });
    showTab(Tab::Rebate);
    addImage("image/bigBackGround/frame.png", frameAt);
}

void PromotionsScene::addHeader() {
    addImage("image/smallBackGround/5.png", stripSize, strip);
    addImage("image/common/bigMoney.png", silverIcon);
    // These two texts don't follow the player's state by themselves; they change only when a tab
    // calls showSilver or showGold.
    silver_ = addText(std::to_string(player().king.silver), amountStyle, silverAmount);
    addImage("image/common/bigGold.png", goldIcon);
    gold_ = addText(std::to_string(player().cost.gold), amountStyle, goldAmount);
}

void PromotionsScene::showTab(Tab tab) {
    // Whatever the tab shown before built goes with it, and so do the replies that it still waits for.
    tab_.remove();
    tab_ = addGroup();
    // A slot low in the order keeps the tab beneath the title, the header and the frame. Left at
    // the end, a tab opened by a later switch would cover the frame.
    insert(tab_, 1);
    const auto to = [this](Tab next) { return [this, next] { showTab(next); }; };
    // The buttons must stand in the order of the Tab enum, since `current` is the enum's number:
    // LimitedOffers is 1 and marks the second button.
    addTabBar(game_, *tab_,
              {.tabs = {{ButtonImages::withOver("image/promotion/czfl.png"), to(Tab::Rebate)},
                        {ButtonImages::withOver("image/promotion/xglb.png"), to(Tab::LimitedOffers)},
                        {ButtonImages::withOver("image/promotion/viplb.png"), to(Tab::VipPacks)}},
               .current = static_cast<std::size_t>(tab),
               .first = firstTab,
               .step = tabStep});

    // The amounts are read when a callback runs, not when it is made, so one context serves for as
    // long as the tab lives.
    const TabContext context{
        .popups = this,
        .showGold = [this] { gold_->setText(std::to_string(player().cost.gold)); },
        .showSilver = [this] { silver_->setText(std::to_string(player().king.silver)); },
    };
    switch (tab) {
        case Tab::Rebate: tab_->add<RebateView>(game_, context); break;
        case Tab::LimitedOffers: tab_->add<LimitedOffersView>(game_, context); break;
        case Tab::VipPacks:
            // The packs are fetched before their view exists, and the player can switch tabs
            // meanwhile. The callback is therefore bound to this tab's group, not to the scene:
            // after a switch it is dropped and can't add the packs to another tab.
            loadGiftPacks(game_, tab_->whileShown([this, context, tab = tab_](const auto& packs) {
                tab->add<VipPacksView>(game_, context, packs);
            }));
            break;
    }
}

}  // namespace palace::promotions
