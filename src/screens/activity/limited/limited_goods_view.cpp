/*
 * Lists the offers of player().timeLimit with their price, the number owned and a buy button, and
 * carries out a purchase. The load fetches the offers and then draws the list. A purchase first
 * compares the price with what the player has, then sends the request, and its callbacks either
 * reveal the goods or load the renewed offers. Both ways end in a new list, which is scrolled back
 * to the position saved when buy was pressed.
 */
#include "screens/activity/limited/limited_goods_view.h"

#include <fmt/format.h>

#include "rules/promotion/promotions.h"
#include "screens/activity/limited/texts.h"
#include "screens/activity/rewards/event_header.h"
#include "screens/recharge/promotions/promotion_actions.h"
#include "ui/boxes/alert_view.h"
#include "ui/boxes/toast.h"
#include "ui/cards/award_reveal.h"
#include "ui/cards/card.h"
#include "ui/common/palette.h"
#include "ui/common/text_units.h"

namespace palace::activity {

namespace {

constexpr auto fromLeft = ReferencePoint::CenterLeft;
// The header
constexpr Point goldIcon{46, 196};
constexpr Place goldAmount{66, 196, fromLeft};
// The list
constexpr double listBottomPadding = 20;
constexpr double rowStep = 132;
// Within a row, from its top left corner
constexpr Point rowPlate{240, 63};
constexpr Point rowCard{88, 50};
constexpr double cardScale = 0.7;
constexpr Point ownedPlate{88, 104};
constexpr TextStyle ownedStyle{.size = 17, .color = color::ivory, .bold = true};
constexpr double rowTextX = 150;
constexpr double titleY = 24;
constexpr double priceY = 56;
constexpr double priceIconGap = 6;
constexpr Size priceIcon{30, 22};
constexpr double firstDetailY = 84;
constexpr double detailStep = 19;
constexpr int detailUnits = 33;
constexpr TextStyle titleStyle{.size = 24, .color = color::amber, .bold = true};
constexpr TextStyle priceLabelStyle{.size = 20, .color = color::apricot};
constexpr TextStyle priceStyle{.size = 20, .color = color::ivory, .bold = true};
constexpr TextStyle detailStyle{.size = 17, .color = color::tan};
constexpr Point rowButton{395, 56};

// Gift packs bring name and description on their own card; the other goods are looked up in the
// treasure table.
bool isGift(const AwardCard& goods) {
    return goods.type == AwardType::DynamicGift;
}

}  // namespace

LimitedGoodsView::LimitedGoodsView(Parent parent, Game& game) : View(parent, game) {
    addImage("image/common/bigGold.png", goldIcon);
    gold_ = addText(std::to_string(player().cost.gold), event_header::style.value, goldAmount);
    load();
}

void LimitedGoodsView::load() {
    promotions::loadLimitedOffers(game_, whileShown([this] { drawList(); }));
}

void LimitedGoodsView::drawList() {
    // The group holds either the notice of an empty list or the scroller, so removing it clears
    // whichever was drawn.
    list_.remove();
    list_ = addGroup();
    const auto& offers = player().timeLimit.goodsList;
    if (offers.empty()) {
        list_->addText(text(limited_texts::noOffers), event_header::emptyStyle, event_header::emptyAt);
        return;
    }
    scroller_ = list_->add<ScrollView>(ScrollViewOptions{
        .area = event_header::listArea, .horizontalScrollDisabled = true, .bottomPadding = listBottomPadding});
    for (std::size_t place = 0; place < offers.size(); ++place) {
        drawRow(*scroller_->content().addGroup({0, rowStep * static_cast<double>(place)}), place);
    }
    // Back to where the last press of a buy button left the list; 0 before the first.
    scroller_->scrollTo({0, yPos_});
}

void LimitedGoodsView::drawRow(Group& row, std::size_t place) {
    const LimitedOffer& offer = player().timeLimit.goodsList.at(place);
    const AwardCard& goods = offer.goods;
    // Null for a gift, and for an id that the table lacks. Such an item is drawn with an empty
    // name and no details.
    const TreasureRow* const item = isGift(goods) ? nullptr : tables().treasure.find(goods.id);
    row.addImage("image/smallBackGround/1.png", rowPlate);

    newHead(game_, row, {.typeID = goods.type, .sizeID = CardSize::Small, .setID = goods.id}, rowCard)
        ->setScale(cardScale);
    const auto gift = player().dynamicGift.find(goods.id);
    // A gift without an entry counts as 0.
    const Amount owned = isGift(goods) ? (gift == player().dynamicGift.end() ? 0 : gift->second.count)
                                       : player().treasure.count(goods.id);
    row.addImage("image/activity/backGround/boxname.png", ownedPlate);
    row.addText(text(limited_texts::owned) + std::to_string(owned), ownedStyle, ownedPlate);

    const std::string name = isGift(goods) ? goods.name : item ? item->title : "";
    row.addText(fmt::format("{}x{}", name, goods.count), titleStyle, {rowTextX, titleY, fromLeft});
    // Icon and figure follow the label's right edge, so a longer label pushes them along: when it
    // ends at 210, the icon starts at 216 and the price at 252.
    double x = row.addText(text(limited_texts::price), priceLabelStyle, {rowTextX, priceY, fromLeft})->bounds().right();
    row.addImage("image/treasure/backGround/numBg1.png", {x, priceY, fromLeft});
    const bool isSilver = offer.currency == LimitedOffer::Currency::Silver;
    row.addImage(isSilver ? "image/common/bigMoney.png" : "image/common/bigGold.png", priceIcon,
                 {x + priceIconGap, priceY, fromLeft});
    row.addText(std::to_string(offer.price), priceStyle,
                {x + priceIconGap + priceIcon.width + priceIconGap, priceY, fromLeft});

    double y = firstDetailY;
    // The lines of the description stand at 84, 103, 122 and so on.
    for (const std::string& line : cut(isGift(goods) ? goods.description : item ? item->detail3 : "", detailUnits)) {
        row.addText(line, detailStyle, {rowTextX, y, fromLeft});
        y += detailStep;
    }
    // buyStatus is read by the offer's place, so it has to keep the length and order of goodsList.
    if (player().timeLimit.buyStatus.at(place)) {
        row.addImage("image/activity/button/buyed.png", rowButton);
        return;
    }
    // Keeps the place and looks the offer up when pressed, as a load may have replaced the list's
    // data.
    addButton(game_, row, ButtonImages::withOver("image/mall/button/buy.png"), rowButton,
              [this, place] { buy(place); });
}

void LimitedGoodsView::buy(std::size_t place) {
    // Saved before anything else, since the load that follows a purchase builds a new scroller.
    if (scroller_) yPos_ = scroller_->contentPosition().y;
    // Compared with the player's own figures first, so a shortage is told without sending a
    // request.
    switch (promotion::offerShortfall(player(), player().timeLimit.goodsList.at(place))) {
        case promotion::Shortfall::Gold: return prompt(game_, text(limited_texts::tooLittleGold));
        case promotion::Shortfall::Silver: return prompt(game_, text(limited_texts::tooLittleSilver));
        case promotion::Shortfall::None: break;
    }
    promotions::buyLimitedOffer(game_, place,
                                {.bought = whileShown([this](const AwardCard& goods) { showBought(goods); }),
                                 .refreshed = whileShown([this] {
                                     prompt(game_, text(limited_texts::refreshed));
                                     load();
                                 }),
                                 // Its buttons only close it: nothing is tried again.
                                 .lost = [&game = game_] {
                                     // Uses the game alone and nothing of the view, which may be
                                     // gone when the connection is given up.
                                     alertView(game, {.text = {game.gString[limited_texts::lostConnection],
                                                               game.gString[limited_texts::reconnect]}});
                                 }});
}

void LimitedGoodsView::showBought(const AwardCard& goods) {
    // A load redraws the list but not the header, so the new gold is written here.
    gold_->setText(std::to_string(player().cost.gold));
    const TreasureRow* const item = isGift(goods) ? nullptr : tables().treasure.find(goods.id);
    const std::string name = isGift(goods) ? goods.name : item ? item->title : "";
    const auto card = newHead(game_, topLayer(game_),
                              {.typeID = goods.type,
                               .sizeID = CardSize::Medium,
                               .setID = goods.id,
                               .name = fmt::format("{}x{}", name, goods.count)});
    // Loads only when the box is closed, so the row changes after the reveal and not behind it.
    awardBox(game_, *card, {.onClose = whileShown([this] { load(); })});
}

}  // namespace palace::activity
