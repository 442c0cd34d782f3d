/*
 * Shows the item exchange as a countdown and a paged list, and handles its taps. The constructor
 * empties the shared state and loads it anew; draw then builds the list, which calls drawRow with
 * an index into that state. A row's button either makes the exchange or opens a box that sets the
 * costs against the player's holdings. After an exchange the list is redrawn, because both the
 * remaining count and what the player can pay have changed.
 */
#include "screens/activity/exchange/exchange_view.h"

#include <fmt/format.h>

#include "screens/activity/exchange/texts.h"
#include "screens/activity/rewards/event_header.h"
#include "screens/activity/rewards/reward_pieces.h"
#include "ui/boxes/modal_box.h"
#include "ui/boxes/toast.h"
#include "ui/cards/award_reveal.h"
#include "ui/common/palette.h"
#include "ui/common/text_runs.h"

namespace palace::activity {

namespace {

constexpr auto fromLeft = ReferencePoint::CenterLeft;
// The list
constexpr double listTop = 220;
constexpr double listHeight = 510;
constexpr double rowStep = 130;
constexpr Point pageLabel{240, 758};
// A row, from its top left corner
constexpr Point rowPlate{240, 63};
constexpr Point rowCard{100, 60};
constexpr RewardCardStyle cardStyle{.plate = "image/civilization/boxname.png"};
constexpr double rowTextX = 160;
constexpr double titleY = 28;
constexpr double leftY = 60;
constexpr double costsY = 96;
/// High in the row, so that the costs' line runs beneath it to the plate's edge.
constexpr Point rowButton{390, 46};
constexpr TextStyle titleStyle{.size = 24, .color = color::amber, .bold = true};
constexpr FigureStyle lineStyle{.label = {.size = 20, .color = color::apricot},
                                .value = {.size = 20, .color = color::ivory, .bold = true}};
constexpr TextStyle costCountStyle{.size = 18, .color = color::ivory, .bold = true};
constexpr double costIconWidth = 40;
constexpr double costGap = 6;
// The boxes of costs
constexpr double boxTop = 250;
constexpr double boxBaseHeight = 130;
constexpr double boxLineStep = 64;
constexpr double boxIconWidth = 50;
constexpr Millis boxCloseDelay = 10ms;
// Within a box, from the centre of its top slice
constexpr double boxFirstLineY = 80;
// The icon is 50 wide and so spans -165 to -115, which leaves 15 before the name starts at -100.
// The holding ends at 170, aligned by its right edge.
constexpr double boxIconX = -140;
constexpr double boxNameX = -100;
constexpr double boxHoldingX = 170;
constexpr TextStyle boxNameStyle{.size = 22, .color = color::apricot, .bold = true};
constexpr TextStyle boxHoldingStyle{.size = 22, .bold = true};

constexpr std::string_view experienceIcon = "image/script/other/exp2.png";

// May come back empty; the callers then use the name that the server sent with the entry.
std::string entryName(const Game& game, const ExchangeEntry& entry) {
    return rewardName(game, entry.card, exchange_texts::gold, exchange_texts::silver);
}

/// A cost's picture at `width`, centred on `center`.
Handle<DisplayObject> addCostIcon(Game& game, Group& parent, const ExchangeEntry& cost, double width, Point center) {
    // Gives the height from the width: an icon 40 wide becomes about 41.3 high, so the gem's
    // picture is not distorted.
    constexpr Size gemFrame{92, 95};
    if (cost.card.type == AwardType::Gem) {
        const std::string picture = fmt::format("image/treasure/gems/{}.jpg", cost.gemImage.value_or(1));
        return parent.addImage(picture, {width, width * gemFrame.height / gemFrame.width}, center);
    }
    if (cost.card.type == AwardType::KingExperience) return parent.addImage(experienceIcon, {width, width}, center);
    // Other kinds use their small card, scaled to the asked width: a card 80 wide shown at 40 gets
    // the scale 0.5. The lower bound of 1 keeps a card without width from causing a division by
    // zero.
    const auto card =
        newHead(game, parent, {.typeID = cost.card.type, .sizeID = CardSize::Small, .setID = cost.card.id}, center);
    card->setScale(width / std::max(card->width(), 1.0));
    return card;
}

/// The card that a reward shows: a gem's is of its picture.
AwardCard shownReward(const ExchangeEntry& reward) {
    // Works on a copy, so the offer keeps the gem's real id: a gem with id 12 and picture 3 is
    // shown as 3 but stays 12 in the state.
    AwardCard card = reward.card;
    if (card.type == AwardType::Gem) card.id = reward.gemImage.value_or(1);
    return card;
}

}  // namespace

ExchangeView::ExchangeView(Parent parent, Game& game) : View(parent, game) {
    // Empties what an earlier showing left, so that no old offers can be read while the load is
    // under way.
    game.state<ItemExchange>() = {};
    loadItemExchange(game, whileShown([this] { draw(); }));
}

void ExchangeView::draw() {
    addCountdown(game_, *this, text(exchange_texts::timeLeft), state().end, event_header::first);
    // The count is taken once. That holds for later redraws, since an exchange changes an offer in
    // place and leaves the number of offers as it was.
    list_ = add<PagedList>(game_,
                           PagedListOptions{.top = listTop,
                                            .height = listHeight,
                                            .count = state().exchange.size(),
                                            .drawRow = [this](Group& row, std::size_t index) { drawRow(row, index); },
                                            .rowStep = rowStep,
                                            .bottomPadding = 20,
                                            .pageText = pageLabel,
                                            .emptyText = {text(exchange_texts::noExchanges)}});
}

void ExchangeView::drawRow(Group& row, std::size_t index) {
    const ExchangeOffer& offer = state().exchange.at(index);
    row.addImage("image/smallBackGround/1.png", rowPlate);
    addRewardCard(game_, row, shownReward(offer.reward), rowCard, cardStyle);
    const std::string name = entryName(game_, offer.reward);
    row.addText(name.empty() ? offer.reward.card.name : name, titleStyle, {rowTextX, titleY, fromLeft});
    addFigure(row, text(exchange_texts::left), offer.left(), {rowTextX, leftY}, lineStyle);
    addCostStrip(row, offer, {rowTextX, costsY});
    addButtonOf(row, index);
}

void ExchangeView::addCostStrip(Group& row, const ExchangeOffer& offer, Point start) {
    // `x` is the left edge of the next piece. With the label ending at 200, the first icon is
    // centred on 220 and its count starts at 240; if that count ends at 262, the next icon begins
    // at 268.
    double x = row.addText(text(exchange_texts::costs), lineStyle.label, {start, fromLeft})->bounds().right();
    for (const ExchangeEntry& cost : offer.costs) {
        const auto icon = addCostIcon(game_, row, cost, costIconWidth, {x + costIconWidth / 2, start.y});
        // The cost is captured by value, so the tap does not depend on the state still holding
        // this offer. The box shows this one cost alone.
        icon->onTap([this, cost] { showCosts({cost}, exchange_texts::costTitle); });
        const auto count =
            row.addText(fmt::format("x{}", cost.card.count), costCountStyle, {x + costIconWidth, start.y, fromLeft});
        x = count->bounds().right() + costGap;
    }
}

void ExchangeView::addButtonOf(Group& row, std::size_t index) {
    const ExchangeOffer& offer = state().exchange.at(index);
    // Tested before the costs, so a used-up offer shows its finished picture, which takes no taps,
    // whether or not the player could pay.
    if (offer.left() <= 0) {
        row.addImage("image/activity/button/duihuand.png", rowButton);
        return;
    }
    if (!canPayExchange(player(), offer.costs)) {
        // Only a picture, not a button, but still tappable: it opens the list of costs.
        row.addImage("image/paiwei/button/duihuan_grey.png", rowButton)->onTap([this, index] { showShortfall(index); });
        return;
    }
    addButton(game_, row, ButtonImages::withOver("image/paiwei/button/duihuan.png"), rowButton,
              [this, index] { exchange(index); });
}

void ExchangeView::exchange(std::size_t index) {
    const ExchangeOffer& offer = state().exchange.at(index);
    // Tested again at the tap, because the button reflects the holdings at the time the row was
    // drawn.
    if (offer.left() <= 0 || !canPayExchange(player(), offer.costs)) {
        return prompt(game_, text(exchange_texts::cannotExchange));
    }
    makeExchange(game_, index, whileShown([this](const std::vector<AwardCard>& awards) {
                     // The whole list is redrawn, not just this row: offers can share a cost, so
                     // paying 5 of 8 pieces turns another offer that needs 4 grey.
                     list_->redraw();
                     bounceOff(game_, awards);
                 }));
}

void ExchangeView::showShortfall(std::size_t index) {
    const ExchangeOffer& offer = state().exchange.at(index);
    // Nothing is shown if the player has gained enough since the row was drawn. Otherwise all the
    // costs are listed, including those already covered.
    if (canPayExchange(player(), offer.costs)) return;
    showCosts(offer.costs, exchange_texts::shortfallTitle);
}

void ExchangeView::showCosts(const std::vector<ExchangeEntry>& costs, TextId title) {
    // One line of 64 for each cost on a base of 130, so two costs make a box 258 high.
    const double height = boxBaseHeight + boxLineStep * static_cast<double>(costs.size());
    const auto box = getBoxInfo(game_, *this, {.y = boxTop, .heightCount = height}, CloseButton::None);
    const Point top = box->frame().titlePosition();
    box->addText(text(title), styles::title, top);
    double y = top.y + boxFirstLineY;
    for (const ExchangeEntry& cost : costs) {
        addCostIcon(game_, *box, cost, boxIconWidth, {top.x + boxIconX, y});
        const std::string name = entryName(game_, cost);
        box->addText(name.empty() ? cost.card.name : name, boxNameStyle, {top.x + boxNameX, y, fromLeft});
        // Written as held/needed, and enough means at least the count: 5/5 is green, 3/5 is red.
        const Amount held = exchangeHolding(player(), cost.card);
        TextStyle holding = boxHoldingStyle;
        // The lighter greens and reds of the palette, which read on the box's dark ground.
        holding.color = held >= cost.card.count ? color::mint : color::salmon;
        box->addText(fmt::format("{}/{}", held, cost.card.count), holding,
                     {top.x + boxHoldingX, y, ReferencePoint::CenterRight});
        y += boxLineStep;
    }
    // Stands in for the box's own close button, which CloseButton::None leaves out. The removal
    // waits a moment, so the tap handler has returned before the button it belongs to is taken
    // down with the box.
    addSilentButton(*box, ButtonImages::withOver("image/prompt/close.png"), box->frame().closePosition(), [this, box] {
        game_.gMusic.play(Sound::btnTouch);
        box->after(boxCloseDelay, [box] { box->remove(); });
    });
}

}  // namespace palace::activity
