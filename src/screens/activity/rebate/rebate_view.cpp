/*
 * Shows the consumer rebate: credits, time left and a scrolling list of offers that can be
 * exchanged. The constructor loads the data and draws once it has arrived. A tap on a row's button
 * runs through exchange, which checks and sends, to onExchanged, which refreshes the credits and
 * that one row. The figures come from the state that rebate_actions keeps up to date, and an
 * offer's index ties it to its group in rows_.
 */
#include "screens/activity/rebate/rebate_view.h"

#include <fmt/format.h>

#include "screens/activity/rebate/texts.h"
#include "screens/activity/rewards/event_header.h"
#include "screens/activity/rewards/reward_pieces.h"
#include "ui/boxes/toast.h"
#include "ui/cards/award_reveal.h"
#include "ui/common/palette.h"
#include "ui/common/text_runs.h"

namespace palace::activity {

namespace {

constexpr auto fromLeft = ReferencePoint::CenterLeft;
// Under the header
constexpr Point noteAt{240, 232};
constexpr TextStyle noteStyle{.size = 19, .color = color::tan};
// The list
constexpr Rect listArea{30, 254, 420, 530};
constexpr double listBottomPadding = 20;
constexpr double rowStep = 130;
constexpr RewardCardStyle cardStyle{.plate = "image/civilization/box.png"};
constexpr TextStyle titleStyle{.size = 24, .color = color::amber, .bold = true};
constexpr FigureStyle lineStyle{.label = {.size = 21, .color = color::apricot},
                                .value = {.size = 21, .color = color::ivory, .bold = true}};
// Within a row, from its top left corner
constexpr Point rowPlate{210, 63};
constexpr Point rowCard{72, 60};
constexpr double rowTextX = 140;
constexpr double titleY = 30;
constexpr double priceY = 66;
constexpr double leftY = 98;
constexpr Point rowButton{360, 63};

constexpr ItemDetailTexts detailTexts{rebate_texts::description, rebate_texts::owned};

}  // namespace

RebateView::RebateView(Parent parent, Game& game) : View(parent, game) {
    loadConsumerRebate(game, whileShown([this] { draw(); }));
}

void RebateView::draw() {
    // Returning here leaves credits_ and rows_ unset, which does no harm as there is no button
    // that could lead to onExchanged.
    if (rebate().offers.empty()) {
        addText(text(rebate_texts::noOffers), event_header::emptyStyle, event_header::emptyAt);
        return;
    }
    credits_ =
        addFigure(*this, text(rebate_texts::credits), rebate().credits, event_header::first, event_header::style);
    addCountdown(game_, *this, text(rebate_texts::timeLeft), rebate().end, event_header::second);
    const auto list = add<ScrollView>(
        ScrollViewOptions{.area = listArea, .horizontalScrollDisabled = true, .bottomPadding = listBottomPadding});
    for (std::size_t i = 0; i < rebate().offers.size(); ++i) {
        // Groups are added in the order of the offers, so rows_[i] belongs to offer i; they stand
        // at 0, 130, 260 and so on. Keeping them lets a single row be redrawn later.
        rows_.push_back(list->content().addGroup({0, rowStep * static_cast<double>(i)}));
        drawRow(*rows_.back(), i);
    }
    addText(text(rebate_texts::note), noteStyle, noteAt);
}

// An end that has passed counts as 0.
Seconds RebateView::timeLeft() const {
    return std::max<Seconds>(rebate().end - game_.serverNow(), 0);
}

// Used for the first drawing and for every later one: clearing the group drops the old pieces but
// keeps its place in the list.
void RebateView::drawRow(Group& row, std::size_t index) {
    row.clear();
    const RebateOffer& offer = rebate().offers.at(index);
    row.addImage("image/smallBackGround/1.png", rowPlate);
    const auto card = addRewardCard(game_, row, offer.reward, rowCard, cardStyle);
    if (offer.reward.type == AwardType::Item || offer.reward.type == AwardType::DynamicGift) {
        // The reward is captured by value, so the tap does not depend on a reference that ended
        // with drawRow.
        card->onTap([this, reward = offer.reward] { showItemDetail(game_, *this, reward, detailTexts); });
    }

    const std::string name = rewardName(game_, offer.reward, rebate_texts::gold, rebate_texts::silver);
    row.addText(fmt::format("{}x{}", name, offer.reward.count), titleStyle, {rowTextX, titleY, fromLeft});
    addFigure(row, text(rebate_texts::price), offer.price, {rowTextX, priceY}, lineStyle);
    const std::string left =
        offer.left == RebateOffer::unlimited ? text(rebate_texts::unlimited) : std::to_string(offer.left);
    addFigure(row, text(rebate_texts::left), left, {rowTextX, leftY}, lineStyle);

    // Only 0 means used up; -1, for unlimited, and any positive number get the button.
    if (offer.left == 0) {
        row.addImage("image/activity/button/duihuand.png", rowButton);
        return;
    }
    addButton(game_, row, ButtonImages::withOver("image/paiwei/button/duihuan.png"), rowButton,
              [this, index] { exchange(index); });
}

// Both checks run before a request is sent. Credits are tested first, so a player who lacks them
// is told that even after the end. Credits equal to the price are enough.
void RebateView::exchange(std::size_t index) {
    const RebateOffer& offer = rebate().offers.at(index);
    if (rebate().credits < offer.price) return prompt(game_, text(rebate_texts::tooFewCredits));
    if (timeLeft() <= 0) return prompt(game_, text(rebate_texts::ended));
    exchangeCredits(game_, index,
                    whileShown([this, index](const std::vector<AwardCard>& awards) { onExchanged(index, awards); }));
}

// Runs after exchangeCredits has changed the state, so the credits and the count left read here
// are already the new ones. If the last exchange was used, drawRow now puts the picture where the
// button was.
void RebateView::onExchanged(std::size_t index, const std::vector<AwardCard>& awards) {
    credits_->setText(std::to_string(rebate().credits));
    drawRow(*rows_.at(index), index);
    // Passes on the name from the offer's row along with the awards.
    bounceOff(game_, awards, {}, {rebate().offers.at(index).reward.name});
}

}  // namespace palace::activity
