/*
 * Builds the screen that sells gold and shows the VIP privileges. Both tabs draw into one content
 * group, which a switch clears and fills again. The VIP panel and the double-gold marks are kept
 * as handles, so that a credited purchase can update them without rebuilding the tab. Purchases go
 * to the web payment or to the store module in `InAppPurchase`, which also takes up a receipt left
 * on file. Starting a purchase raises `rt.iscooguo`; opening the VIP tab or leaving the screen
 * lowers it.
 */
#include "screens/recharge/recharge_scene.h"

#include <fmt/format.h>

#include "platform/widgets/button.h"
#include "platform/widgets/system_alert.h"
#include "rules/vip/vip_tables.h"
#include "screens/recharge/order_list.h"
#include "screens/recharge/texts.h"
#include "screens/recharge/vip_panel.h"
#include "screens/recharge/vip_view.h"
#include "screens/recharge/web_payment.h"
#include "ui/common/palette.h"
#include "ui/list/tab_bar.h"
#include "ui/pieces/image_number.h"
#include "ui/scenes/court_scenes.h"
#include "ui/touch_mask.h"

namespace palace::recharge {

namespace {

// The frame
constexpr Point frameAt{240, 438};
constexpr Point titleAt{110, 42};
constexpr Point backButton{440, 42};
constexpr Point firstTab{94, 134};
constexpr double tabStep = 100;
// The recharge tab
constexpr Point tabTitle{240, 262};
constexpr Point separator{240, 284};
constexpr double gridTop = 300;
constexpr int columns = 3;
constexpr double columnStep = 147;
constexpr double rowStep = 184;
constexpr Point firstCell{25, 15};
// A package's tile, from its top left corner
namespace tile {
constexpr Size size{135, 175};
// The figures stand in the middle, clear of the corner ornaments and of each other.
constexpr double middle = size.width / 2;
constexpr double boughtY = 48;  // the middles of the rows of digits
constexpr double boughtScale = 1.15;
constexpr double bonusY = 80;
constexpr double bonusGap = 4;
constexpr Point pile{67, 113};
constexpr double pileScale = 0.75;
constexpr Point doubleMark{117, 14};
constexpr Point buyButton{67, 152};
constexpr TextStyle priceStyle{.size = 22, .color = color::ivory, .bold = true};
// The web payment's tile
constexpr Point logo{67, 26};
constexpr double logoScale = 0.5;
constexpr Point points{67, 60};
constexpr Point ingot{44, 104};
constexpr Point ingots{66, 92};
}  // namespace tile
constexpr Point ordersButton{398, 752};

/// Packages 1 to 5 show a pile of gold that shrinks with the package.
constexpr std::array piles{3, 3, 2, 2, 1};

// Cells count from 1, left to right, three to a row. Cell 5 has column 4 % 3 = 1 and row 4 / 3 =
// 1, so its origin is {147 + 25, 300 + 184 + 15} = {172, 499}.
Point cellOrigin(int cell) {
    const int column = (cell - 1) % columns;
    const int row = (cell - 1) / columns;
    return {column * columnStep + firstCell.x, gridTop + row * rowStep + firstCell.y};
}

// Returns the group so that the caller can measure it: the width depends on the number of digits,
// and callers that centre the figure pass an empty start and move it afterwards.
Handle<Group> addDigits(Group& parent, Amount value, Point start, double scale = 1) {
    auto digits = newImgNum(parent, std::to_string(value), "image/recharge/other/num2/", -1);
    digits->setPosition(start);
    digits->setScale(scale);
    return digits;
}

/// The bonus label and its digits, side by side in the middle of the tile.
void addBonus(Group& tile, Amount bonus) {
    const auto label = tile.addImage("image/recharge/other/song.png", {0, tile::bonusY, ReferencePoint::CenterLeft});
    const auto digits = addDigits(tile, bonus, {});
    // Label, gap and digits are centred as one block. With a label 40 wide and digits 50 wide the
    // block takes 94, so it starts at 67.5 - 47 = 20.5 and the digits start at 64.5.
    const double left = tile::middle - (label->width() + tile::bonusGap + digits->width()) / 2;
    label->setPosition({left, tile::bonusY});
    digits->setPosition({left + label->width() + tile::bonusGap, tile::bonusY});
}

}  // namespace

RechargeScene::RechargeScene(Parent parent, Game& game, const RechargeParams& params) : Screen(parent, game) {
    addBackdrop(*this, "image/recharge/backGround/bg.jpg");
    frame_ = addImage("image/bigBackGround/frame.png", frameAt);
    content_ = addGroup();
    addImage("image/recharge/other/shangcheng.png", titleAt);
    addButton(game, *this, ButtonImages::withOver("image/back1.png"), backButton, [this] {
        // The mask lasts as long as the delay before the switch, so that further touches do not
        // start something else in between.
        maskTouchesFor(game_, 50ms);
        after(50ms, [this] { gotoScene(game_, scene::hub); });
    });
    if (params.flag == RechargeParams::Opens::Vip) {
        showVipTab();
    } else {
        // `showRechargeTab` plays no sound itself; here and in the tab's handler the caller does.
        game.gMusic.play(Sound::btnTouch);
        showRechargeTab();
    }
    // Comes last, so that the overlay of a resumed check lies over a finished tab.
    checkStoredReceipt();
}

void RechargeScene::onDidExit() {
    game_.rt.iscooguo = false;
}

void RechargeScene::addTabs(RechargeParams::Opens current) {
    // The bar is built anew at each switch, because the current tab is fixed when it is made.
    tabs_.remove();
    const auto toRecharge = [this] {
        game_.gMusic.play(Sound::btnTouch);
        showRechargeTab();
    };
    tabs_ = addTabBar(game_, *this,
                      {.tabs = {{ButtonImages::withOver("image/recharge/button/tequan.png"), [this] { showVipTab(); }},
                                {ButtonImages::withOver("image/recharge/button/chongzhi.png"), toRecharge},
                                {ButtonImages::withOver("image/mall/button/mall.png"),
                                 [this] { gotoScene(game_, scene::itemShop); }}},
                       .current = current == RechargeParams::Opens::Vip ? 0u : 1u,
                       .first = firstTab,
                       .step = tabStep,
                       .othersSound = false});
}

// Also called from outside once a purchase is credited. The old panel goes first, so that two
// never lie on top of each other.
void RechargeScene::redrawVipPanel(bool withWebPaymentNote) {
    panel_.remove();
    panel_ = drawVipPanel(game_, *content_, withWebPaymentNote);
    // The player's `isDouble` must already be updated when this runs. Clearing the list afterwards
    // keeps later redraws from going over the same marks; on the VIP tab there is no list at all.
    if (!player().cost.isDouble && doubleT_) {
        for (const auto& mark : *doubleT_) mark->setVisible(false);
        doubleT_->clear();
    }
}

void RechargeScene::showVipTab(std::optional<int> level) {
    game_.rt.iscooguo = false;
    addTabs(RechargeParams::Opens::Vip);
    content_->clear();
    // The marks went with the content just cleared, so their handles are dropped before
    // `redrawVipPanel` could go through them.
    doubleT_.reset();
    redrawVipPanel(false);
    // A claim rebuilds the whole tab and passes the reported number on as the level.
    content_->add<VipView>(game_, level, whileShown([this](int claimed) { showVipTab(claimed); }));
    // The frame was added before the content group and would otherwise lie beneath the VIP view.
    frame_->toFront();
}

void RechargeScene::showRechargeTab() {
    addTabs(RechargeParams::Opens::Recharge);
    content_->clear();
    // The list must exist before any tile is drawn, since the tiles push their marks into it
    // without checking. It is still empty when the panel is redrawn on the next line.
    doubleT_.emplace();
    redrawVipPanel(true);
    content_->addImage("image/recharge/other/chongzhi_title.png", tabTitle);
    content_->addImage("image/recharge/other/line.png", separator);
    const bool onTheWeb = offersWebPayment(game_);
    if (onTheWeb) addWebPaymentTile();
    // The web payment's tile takes cell 1 and moves the packages on by one: package 4 lands in
    // cell 2 + 4 - 1 = 5, or in cell 4 without that tile.
    const int firstCell = onTheWeb ? 2 : 1;
    const auto& packages = tables().get<VipTables>().recharge;
    // Relies on the package ids running from 1 to `lastId()` without a gap, as each one is looked
    // up.
    for (int package = 1; package <= packages.lastId(); ++package) addPackage(firstCell + package - 1, package);
    // With no doubling no tile drew a mark, so the empty list is dropped again.
    if (!player().cost.isDouble) doubleT_.reset();
    if (onTheWeb)
        addButton(game_, *content_, ButtonImages::withOver("image/recharge/button/dingdan.png"), ordersButton,
                  [this] { btnOrderAction(); });
}

void RechargeScene::btnOrderAction() {
    // The callback lets the order list refresh the panel of the screen beneath it.
    add<OrderList>(game_, [this] { redrawVipPanel(true); });
}

void RechargeScene::addWebPaymentTile() {
    auto group = content_->addGroup(cellOrigin(1));
    group->addImage("image/recharge/backGround/tile.png", tile::size, {0, 0, ReferencePoint::TopLeft});
    group->addImage("image/scenceDefault/mycardlogo.png", tile::logo)->setScale(tile::logoScale);
    group->addImage("image/recharge/other/10point.png", tile::points);
    group->addImage("image/common/bigGold.png", tile::ingot);
    // This figure is fixed here, while those on the package tiles come from the VIP tables.
    newImgNum(*group, "20", "image/recharge/other/num1/", -1)->setPosition(tile::ingots);
    if (player().cost.isDouble)
        doubleT_->push_back(group->addImage("image/recharge/other/double2.png", tile::doubleMark));
    addSilentButton(*group, ButtonImages::withOver("image/recharge/button/buy.png"), tile::buyButton,
                    [this] { buyOnTheWeb(); });
}

void RechargeScene::buyOnTheWeb() {
    game_.gMusic.play(Sound::btnTouch);
    // Raised before the payment view opens, so that the flag already holds while it is shown.
    game_.rt.iscooguo = true;
    moreChuzhiView(game_);
}

void RechargeScene::addPackage(int cell, int package) {
    const RechargeRow& row = tables().get<VipTables>().recharge.at(package);
    auto group = content_->addGroup(cellOrigin(cell));
    group->addImage("image/recharge/backGround/tile.png", tile::size, {0, 0, ReferencePoint::TopLeft});
    // Drawn at the origin and scaled first, then measured and centred: digits 80 wide start at
    // 67.5 - 40 = 27.5.
    const auto bought = addDigits(*group, row.gold, {}, tile::boughtScale);
    bought->setPosition({tile::middle - bought->width() / 2, tile::boughtY});
    addBonus(*group, row.bonus);
    // Package 3 takes index 2 and so "gold2.png". The clamp gives any package after the fifth the
    // last pile instead of an index out of range.
    const int pile = piles.at(static_cast<std::size_t>(std::clamp(package, 1, 5) - 1));
    group->addImage(fmt::format("image/recharge/other/gold{}.png", pile), tile::pile)->setScale(tile::pileScale);
    if (player().cost.isDouble)
        doubleT_->push_back(group->addImage("image/recharge/other/double2.png", tile::doubleMark));
    group->add<Button>(ButtonOptions{.defaultFile = "image/recharge/button/price.png",
                                     .overFile = "image/recharge/button/price_over.png",
                                     .label = "￥ " + std::to_string(row.price),
                                     .labelStyle = tile::priceStyle,
                                     .onRelease = [this, package] { buy(package); }},
                       Place{tile::buyButton});
}

void RechargeScene::buy(int package) {
    game_.gMusic.play(Sound::btnTouch);
    game_.rt.iscooguo = true;
    if (game_.InAppPurchase) {
        // Passes this screen along as the view over which the store module shows its overlay and
        // dialogs.
        game_.InAppPurchase->buyThis_closure(package, *this);
        return;
    }
    // A game built for a channel without a store has nothing to take the purchase.
    showSystemAlert(game_.platform.stage(),
                    {.title = text(texts::noStoreTitle), .message = text(texts::noStoreMessage)});
}

// Takes up a receipt whose confirmation had no final answer, for example because the game ended
// first. It does nothing without a store module or a receipt on file.
void RechargeScene::checkStoredReceipt() {
    if (!game_.InAppPurchase) return;
    const UserRecord& user = game_.gConfigUser.data;
    if (user.receipt.empty()) return;
    const bool needsSignature = game_.rt.sdkid != Channel::AppStore;
    // The App Store module neither keeps nor sends a signature. For the other channels the receipt
    // is left alone until both parts are on file.
    if (needsSignature && user.signature.empty()) return;
    game_.InAppPurchase->IAPchecking(this);
}

}  // namespace palace::recharge
