/*
 * Lists the items on sale for gold and sells them one at a time. The constructor filters the
 * player's price list into listed_, and the rows and the buy buttons refer to its entries by
 * index, so it must not change afterwards. A purchase goes from buy to the server and back to
 * showBought, which rereads the gold, redraws the list for the new owned counts and floats the
 * gain upwards. The tabs lead to the other recharge screens.
 */
#include "screens/recharge/item_shop_scene.h"

#include "screens/recharge/texts.h"
#include "screens/recharge/vip_actions.h"
#include "ui/boxes/toast.h"
#include "ui/common/palette.h"
#include "ui/common/text_units.h"
#include "ui/list/tab_bar.h"
#include "ui/scenes/court_scenes.h"
#include "ui/scenes/shop_scenes.h"

namespace palace::recharge {

namespace {

// The frame
constexpr Point titleAt{110, 42};
constexpr Place goldBar{480, 90, ReferencePoint::CenterRight};
constexpr Point backButton{440, 42};
constexpr Point frameAt{240, 438};
constexpr double tabsY = 134;
constexpr Point goldIcon{340, 90};
constexpr Place goldAmount{364, 90, ReferencePoint::CenterLeft};
constexpr TextStyle goldStyle{.size = 24, .color = color::amber, .bold = true};
// The list
constexpr double listTop = 158;
constexpr double listHeight = 530;  // clear of the page bar
constexpr Point pageBar{240, 710};
constexpr double arrowApart = 50;
// A row, from its top left corner
namespace row {
constexpr Point plate{235, 62};
constexpr Point picture{70, 62};
constexpr double pictureHeight = 102;
constexpr double textX = 132;
constexpr Place nameAt{textX, 22, ReferencePoint::CenterLeft};
constexpr double priceY = 52;
// Half of toPrice, so the icon sits midway between the label and the price.
constexpr double goldIconGap = 18;  ///< from the end of the label to the icon's centre
constexpr double toPrice = 36;      ///< from the end of the label to the price, past the icon
constexpr double ownedGap = 24;
constexpr double firstDetailY = 80;
constexpr double detailStep = 20;
constexpr TextStyle nameStyle{.size = 26, .color = color::amber, .bold = true};
constexpr TextStyle lineStyle{.size = 20, .color = color::apricot};
constexpr TextStyle detailStyle{.size = 18, .color = color::tan};
constexpr Point buyButton{398, 36};
// The width at which the item's description is cut into lines.
constexpr int detailUnits = 26;
}  // namespace row
// What a purchase brings floats up from here
constexpr Point gainAt{240, 430};
constexpr Size gainPictureSize{85, 85};
constexpr Place gainCountAt{44, 0, ReferencePoint::CenterLeft};
constexpr TextStyle gainStyle{.size = 30, .color = color::lemon, .bold = true};
constexpr Millis gainTime = 600ms;
constexpr double gainRise = 60;
// The picture is still partly visible when it is removed at the end of its rise.
constexpr double gainAlpha = 0.6;

std::string picture(int itemId) {
    return "image/treasure/prop/" + std::to_string(itemId) + ".png";
}

}  // namespace

ItemShopScene::ItemShopScene(Parent parent, Game& game) : Screen(parent, game) {
    addBackdrop(*this, "image/bigBackGround/2.jpg");
    addImage("image/recharge/other/shangcheng.png", titleAt);
    addTabs();

    addImage("image/smallBackGround/mask.png", pageBar);
    addImage("image/common/other/nextL.png", {pageBar.x - arrowApart, pageBar.y});
    addImage("image/common/other/nextR.png", {pageBar.x + arrowApart, pageBar.y});
    for (const ShopPrice& price : player().prop) {
        // An item missing from the treasure table is left out, because drawRow looks it up with
        // at(), which throws on an unknown id.
        if (price.listed && tables().treasure.contains(price.id)) listed_.push_back(price);
    }
    // listed_ must be filled before this, as the list takes its count here.
    list_ = add<PagedList>(game, PagedListOptions{.top = listTop,
                                                  .height = listHeight,
                                                  .count = listed_.size(),
                                                  .drawRow = [this](Group& row, std::size_t i) { drawRow(row, i); },
                                                  .rowStep = 131,
                                                  .topPadding = 10,
                                                  .pageText = pageBar});
    addImage("image/bigBackGround/frame.png", frameAt);
    addImage("image/smallBackGround/5.png", goldBar);
    addImage("image/common/bigGold.png", goldIcon);
    // Kept in a field because a purchase rewrites it.
    gold_ = addText(std::to_string(player().cost.gold), goldStyle, goldAmount);
    addButton(game, *this, ButtonImages::withOver("image/back1.png"), backButton,
              [this] { gotoScene(game_, scene::hub); });
}

void ItemShopScene::addTabs() {
    using Opens = RechargeParams::Opens;
    const auto toVip = [this] {
        // The tab bar is told to make no sound for the other tabs, so this one plays its own.
        game_.gMusic.play(Sound::btnTouch);
        gotoScene(game_, scene::recharge, {.flag = Opens::Vip});
    };
    // The recharge tab sounds as it opens.
    const auto toRecharge = [this] { gotoScene(game_, scene::recharge, {.flag = Opens::Recharge}); };
    addTabBar(game_, *this,
              {.tabs = {{ButtonImages::withOver("image/recharge/button/tequan.png"), toVip},
                        {ButtonImages::withOver("image/recharge/button/chongzhi.png"), toRecharge},
                        {ButtonImages::still("image/mall/button/mall_over.png"),
                         [this] { gotoScene(game_, scene::itemShop); }}},
               .current = 2,
               .first = {94, tabsY},
               .step = 100,
               .currentActs = true,
               .othersSound = false});
}

void ItemShopScene::drawRow(Group& entry, std::size_t index) {
    const ShopPrice& price = listed_.at(index);
    const TreasureRow& item = tables().treasure.at(price.id);
    entry.addImage("image/smallBackGround/1.png", row::plate);
    auto icon = entry.addImage(picture(price.id), row::picture);
    // Brings pictures of any height to 102: one 204 high is scaled by 0.5. The lower bound of 1
    // avoids a division by zero when the picture reports no height.
    icon->setScale(row::pictureHeight / std::max(icon->height(), 1.0));
    entry.addText(item.title, row::nameStyle, row::nameAt);

    // x is a pen that moves along the price line. `run` writes a text at the pen and moves it on
    // by the text's measured width, so the parts stay in line whatever the length of the labels
    // and numbers. With a label 40 wide the pen goes from 132 to 172, the icon is centred at 190
    // and the price starts at 208.
    double x = row::textX;
    const auto run = [&](const std::string& text) {
        x += entry.addText(text, row::lineStyle, {x, row::priceY, ReferencePoint::CenterLeft})->width();
    };
    run(text(shop_texts::price));
    entry.addImage("image/common/gold.png", {x + row::goldIconGap, row::priceY});
    x += row::toPrice;
    run(std::to_string(price.gold));
    x += row::ownedGap;
    run(text(shop_texts::owned));
    run(std::to_string(player().treasure.count(price.id)));

    double y = row::firstDetailY;
    // Lines of the description fall at 80, 100, 120 and so on. Rows are 131 apart, so a fourth
    // line, at 140, would reach into the next row.
    for (const std::string& line : cut(item.detail3, row::detailUnits)) {
        entry.addText(line, row::detailStyle, {row::textX, y, ReferencePoint::CenterLeft});
        y += row::detailStep;
    }
    // The button is silent because showBought() plays the touch sound, once the purchase has gone
    // through.
    addSilentButton(entry, ButtonImages::withOver("image/recharge/button/buy.png"), row::buyButton,
                    [this, index] { buy(index); });
}

void ItemShopScene::buy(std::size_t index) {
    const ShopPrice price = listed_.at(index);
    // Checked here so that a purchase the player can't afford sends no request. Gold equal to the
    // price is enough.
    if (player().cost.gold < price.gold) return prompt(game_, text(shop_texts::tooLittleGold));
    // The id is captured by value, since `price` is gone by the time the reply comes.
    buyShopItem(game_, price.id, whileShown([this, itemId = price.id] { showBought(itemId); }));
}

void ItemShopScene::showBought(int itemId) {
    game_.gMusic.play(Sound::btnTouch);
    // The gold is read again from the player's data, not worked out from the price.
    gold_->setText(std::to_string(player().cost.gold));
    // The owned counts are written as the rows are drawn, so they stay old until a redraw.
    list_->redraw();
    game_.gMusic.play(Sound::upgrade);
    // The group is placed at gainAt and its children around it, so one animation moves picture and
    // count together, from y 430 to 370. The handle is captured by the completion, which removes
    // the group.
    auto gain = addGroup(gainAt);
    gain->addImage(picture(itemId), gainPictureSize, {0, 0});
    gain->addText(" + 1", gainStyle, gainCountAt);
    gain->animate(
        {.time = gainTime, .y = gainAt.y - gainRise, .alpha = gainAlpha, .onComplete = [gain] { gain.remove(); }});
}

}  // namespace palace::recharge
