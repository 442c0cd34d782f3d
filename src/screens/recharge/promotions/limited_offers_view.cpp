/*
 * Shows the limited offers as a scrolling list and runs a purchase from tap to reveal. load
 * fetches, and drawList then rebuilds all rows from the player's `timeLimit`, which is the only
 * source the rows are drawn from. A tap on a row's button goes to buy, which checks the funds and
 * sends the request; success leads to showBought, whose box starts load again when it closes. An
 * offer is known throughout by its place in goodsList, so a place is good only for the list it was
 * drawn from.
 */
#include "screens/recharge/promotions/limited_offers_view.h"

#include "screens/recharge/promotions/promotion_actions.h"
#include "screens/recharge/promotions/texts.h"
#include "ui/boxes/alert_view.h"
#include "ui/boxes/toast.h"
#include "ui/cards/award_reveal.h"
#include "ui/cards/card.h"
#include "ui/common/palette.h"
#include "ui/common/text_runs.h"
#include "ui/common/text_units.h"

namespace palace::promotions {

namespace {

constexpr double listHeight = 556;
// An offer's row, from its top left corner
constexpr double rowStep = 146;
namespace row {
constexpr Point card{68, 56};
constexpr Size cardSize{90, 85};
constexpr Point countPlate{68, 110};
constexpr TextStyle countStyle{.size = 16, .color = color::ivory, .bold = true};
constexpr double textX = 128;
constexpr double nameY = 20;
constexpr double priceY = 50;
constexpr double iconGap = 18;
constexpr double ownedGap = 24;
constexpr double firstDetailY = 82;
constexpr double detailStep = 20;
constexpr int detailUnits = 33;
constexpr TextStyle nameStyle{.size = 30, .color = color::amber, .bold = true};
constexpr TextStyle lineStyle{.size = 22, .color = color::apricot};
constexpr TextStyle figureStyle{.size = 22, .color = color::willow, .bold = true};
constexpr TextStyle detailStyle{.size = 20, .color = color::tan};
constexpr Point buyButton{400, 50};
}  // namespace row

}  // namespace

LimitedOffersView::LimitedOffersView(Parent parent, Game& game, TabContext context)
    : View(parent, game), context_(*this, std::move(context)) {
    load();
}

void LimitedOffersView::load() {
    // The reply hands over no value: drawList reads the player's state afresh. The whileShown
    // wrapper drops the redraw if the tab has been left by then.
    loadLimitedOffers(game_, whileShown([this] { drawList(); }));
}

void LimitedOffersView::drawList() {
    // The old group goes first, since this runs again after each load; otherwise the new rows
    // would lie over the old ones.
    list_.remove();
    list_ = addGroup();
    const auto& offers = player().timeLimit.goodsList;
    if (offers.empty()) return addEmptyState(game_, *list_);
    auto list = addTabList(*list_, listHeight);
    for (std::size_t place = 0; place < offers.size(); ++place) addOffer(list->content(), place);
}

void LimitedOffersView::addOffer(Group& list, std::size_t place) {
    const LimitedOffer& offer = player().timeLimit.goodsList.at(place);
    const AwardCard& goods = offer.goods;
    const bool isGift = goods.type == AwardType::DynamicGift;
    const TreasureRow* const item = isGift ? nullptr : tables().treasure.find(goods.id);
    // Rows are placed by index alone: place 2 has its top at 2 * 146 = 292.
    auto entry = list.addGroup({0, static_cast<double>(place) * rowStep});
    addRowPlate(*entry);

    auto card = newHead(game_, *entry, {.typeID = goods.type, .sizeID = CardSize::Small, .setID = goods.id}, row::card);
    card->setSize(row::cardSize);
    entry->addImage("image/hanlin/backGround/starBg.png", row::countPlate);
    entry->addText(text(texts::count) + std::to_string(goods.count), row::countStyle, row::countPlate);

    const auto at = [](double y) { return Place{row::textX, y, ReferencePoint::CenterLeft}; };
    entry->addText(isGift ? goods.name : item ? item->title : "", row::nameStyle, at(row::nameY));
    // x runs along the price line as pieces are added. With a label 50 wide it becomes 128 + 50 =
    // 178; the icon is then centred at 196 and the price starts at 214, leaving 18 on either side
    // of the icon's centre.
    double x = row::textX + entry->addText(text(texts::price), row::lineStyle, at(row::priceY))->width();
    const bool isSilver = offer.currency == LimitedOffer::Currency::Silver;
    entry->addImage(isSilver ? "image/common/bigMoney.png" : "image/common/bigGold.png",
                    {x + row::iconGap, row::priceY});
    x += 2 * row::iconGap;
    x += entry->addText(std::to_string(offer.price), row::figureStyle, {x, row::priceY, ReferencePoint::CenterLeft})
             ->width();
    // Gifts and items are counted in different stores. The contains test makes a gift the player
    // has never had show 0 instead of being looked up with at.
    const Amount held = isGift ? (player().dynamicGift.contains(goods.id) ? player().dynamicGift.at(goods.id).count : 0)
                               : player().treasure.count(goods.id);
    addFigure(*entry, text(texts::owned), held, {x + row::ownedGap, row::priceY},
              {.label = row::lineStyle, .value = row::figureStyle});

    double y = row::firstDetailY;
    for (const std::string& line : cut(isGift ? goods.description : item ? item->detail3 : "", row::detailUnits)) {
        entry->addText(line, row::detailStyle, at(y));
        y += row::detailStep;
    }
    // buyStatus runs parallel to goodsList, so both are read with the same place. A bought offer
    // gets a mark where the button would be, and nothing to tap.
    if (player().timeLimit.buyStatus.at(place)) {
        entry->addImage("image/activity/button/buyed.png", row::buyButton);
    } else {
        // The silent kind of button is used because buy plays the touch sound itself.
        addSilentButton(*entry, ButtonImages::withOver("image/mall/button/buy.png"), row::buyButton,
                        [this, place] { buy(place); });
    }
}

void LimitedOffersView::buy(std::size_t place) {
    game_.gMusic.play(Sound::btnTouch);
    // Funds are checked before anything is sent, so a player who is short gets a prompt and no
    // request is made.
    switch (promotion::offerShortfall(player(), player().timeLimit.goodsList.at(place))) {
        case promotion::Shortfall::Gold: return prompt(game_, text(texts::tooLittleGold));
        case promotion::Shortfall::Silver: return prompt(game_, text(texts::tooLittleSilver));
        case promotion::Shortfall::None: break;
    }
    buyLimitedOffer(
        game_, place,
        {.bought = whileShown([this](const AwardCard& goods) { showBought(goods); }),
         .refreshed = whileShown([this] {
             // The places on screen belong to the replaced list, so the list must be fetched again
             // before another purchase.
             prompt(game_, text(texts::offersRefreshed));
             load();
         }),
         // Its buttons only close it: the player taps buy again.
         .lost = [this, &game = game_] {
             alertView(game, {.text = {game.gString[texts::lostConnection], game.gString[texts::reconnect]}});
         }});
}

void LimitedOffersView::showBought(const AwardCard& goods) {
    // Either callback of the context may be empty, hence the tests. The header is updated now,
    // while the list waits until the award box closes; until then the row keeps its old look.
    if (context_->showGold) context_->showGold();
    if (context_->showSilver) context_->showSilver();
    const auto card = newHead(game_, topLayer(game_), awardCardOptions(game_, goods));
    awardBox(game_, *card, {.onClose = whileShown([this] { load(); })});
}

}  // namespace palace::promotions
