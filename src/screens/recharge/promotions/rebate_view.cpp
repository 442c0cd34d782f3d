/*
 * Draws the rebate tiers with their awards, and lets the player claim those that the gold bought
 * has reached. The constructor settles whether there is an event to show; the other methods read
 * `player().recharge` without asking again, so they may run only while it is set. addTier builds a
 * row and its button, claim sends the request and hides that button after the reveal, and a ticker
 * keeps the time left current. Tiers count from 1, while the event's lists count from 0.
 */
#include "screens/recharge/promotions/rebate_view.h"

#include <algorithm>

#include "screens/recharge/promotions/award_details.h"
#include "screens/recharge/promotions/promotion_actions.h"
#include "screens/recharge/promotions/texts.h"
#include "ui/boxes/toast.h"
#include "ui/cards/award_reveal.h"
#include "ui/cards/card.h"
#include "ui/common/palette.h"
#include "ui/common/text_runs.h"
#include "ui/common/time_text.h"

namespace palace::promotions {

namespace {

constexpr double listHeight = 560;
// The foot: the gold bought and the time left
constexpr double footY = 755;
constexpr Point boughtAt{40, footY};
constexpr Point timeLeftAt{260, footY};
constexpr FigureStyle footStyle{.label = {.size = 22, .color = color::apricot, .bold = true},
                                .value = {.size = 22, .color = color::willow, .bold = true}};
// A tier's row, from its top left corner
constexpr double rowStep = 146;
namespace row {
constexpr double headY = 22;
constexpr double headX = 34;
constexpr double goldIconGap = 22;
constexpr TextStyle headStyle{.size = 22, .color = color::apricot, .bold = true};
constexpr TextStyle thresholdStyle{.size = 36, .bold = true};
constexpr Color reached = color::willow;
constexpr Color short_ = color::vermilion;
constexpr double firstAwardX = 70;
constexpr double awardStep = 100;
constexpr double cardY = 70;
constexpr double cardSide = 68;
constexpr double captionY = 114;
constexpr TextStyle captionStyle{.size = 16, .color = color::ivory, .bold = true};
constexpr Point claimAt{386, 78};
}  // namespace row

/// What a card's plate says of its count, for the types that have one.
std::optional<std::string> captionOf(const Game& game, const AwardCard& award) {
    // An item with count 3 reads as the count label and "3", 500 gold as "500", and two of a gift
    // as its name and "x2". Other types return nullopt and get no plate at all.
    switch (award.type) {
        case AwardType::Item: return game.gString[texts::count] + std::to_string(award.count);
        case AwardType::Gold:
        case AwardType::Silver: return std::to_string(award.count);
        case AwardType::DynamicGift: return award.name + "x" + std::to_string(award.count);
        default: return std::nullopt;
    }
}

}  // namespace

RebateView::RebateView(Parent parent, Game& game, TabContext context)
    : View(parent, game), context_(*this, std::move(context)) {
    const auto& event = player().recharge;
    // An event without awards is treated like no event: no foot, no list and no ticker.
    if (!event || event->Award.empty()) {
        addEmptyState(game, *this);
        return;
    }
    addFoot(*event);
    auto list = addTabList(*this, listHeight);
    // Condition sets the number of rows, and addTier reads Award at the same place, so Award needs
    // an entry for each condition.
    for (int tier = 1; tier <= static_cast<int>(event->Condition.size()); ++tier) addTier(list->content(), tier);
}

void RebateView::addFoot(const RechargeEvent& event) {
    addFigure(*this, text(texts::goldBought), event.BuyGoldCount, boughtAt, footStyle);
    timeLeft_ = addFigure(*this, text(texts::countdown), "", timeLeftAt, footStyle);
    // The text was created empty, so it is filled at once and not left blank until the ticker's
    // first second has passed.
    showTimeLeft();
    ticker_ = every(1s, [this] { showTimeLeft(); });
}

void RebateView::showTimeLeft() {
    const Seconds left = player().recharge->EndTime - game_.serverNow();
    timeLeft_->setText(formatTime(left));
    // The text is set before this test, so the last value shown is that of the moment the event
    // ended. From then on there is nothing more to count and the ticker stops.
    if (left <= 0) ticker_.cancel();
}

void RebateView::addTier(Group& list, int tier) {
    const RechargeEvent& event = *player().recharge;
    // Tier 3 reads place 2 of the lists, and its row starts at 2 * 146 = 292.
    const auto place = static_cast<std::size_t>(tier - 1);
    const Amount threshold = event.Condition.at(place);
    const promotion::TierState state = promotion::tierState(event, tier);
    auto entry = list.addGroup({0, (tier - 1) * rowStep});
    addRowPlate(*entry);

    const auto head =
        entry->addText(text(texts::buyInTotal), row::headStyle, {row::headX, row::headY, ReferencePoint::CenterLeft});
    // The icon's place depends on the measured width of the label: with a width of 100 the icon is
    // at 34 + 100 + 22 = 156, and the threshold starts at 178.
    const double iconX = row::headX + head->width() + row::goldIconGap;
    entry->addImage("image/common/bigGold.png", {iconX, row::headY});
    // Having bought exactly the threshold counts as reached, which agrees with the test in claim.
    const Color shown = event.BuyGoldCount >= threshold ? row::reached : row::short_;
    entry->addText(std::to_string(threshold), row::thresholdStyle.withColor(shown),
                   {iconX + row::goldIconGap, row::headY, ReferencePoint::CenterLeft});
    addAwards(*entry, event.Award.at(place));

    // The claimed mark lies under the button, and shows once the button is hidden.
    entry->addImage("image/recharge/yilingqu.png", row::claimAt);
    // A tier still short gets a button that only explains itself, and the return keeps the claim
    // button from being built over it.
    if (state == promotion::TierState::Short) {
        addSilentButton(*entry, ButtonImages::still("image/mailScene/button/notGet.png"), row::claimAt, [this] {
            game_.gMusic.play(Sound::btnTouch);
            prompt(game_, text(texts::notReachedYet));
        });
        return;
    }
    // The button gets a group of its own so that claim can hide it through the handle and uncover
    // the mark below.
    auto button = entry->addGroup();
    addSilentButton(*button, ButtonImages::withOver("image/mailScene/button/get.png"), row::claimAt,
                    [this, tier, button] { claim(tier, button); });
    // Short has already returned, so a button hidden here belongs to a tier that can't be claimed
    // now, and the mark shows from the start.
    button->setVisible(state == promotion::TierState::Claimable);
}

void RebateView::addAwards(Group& row, const std::vector<AwardCard>& awards) {
    double x = row::firstAwardX;
    for (const AwardCard& award : awards) {
        auto card =
            newHead(game_, row, {.typeID = award.type, .sizeID = CardSize::Small, .setID = award.id}, {x, row::cardY});
        // The longer side is brought to 68 and the proportions are kept: a 136 by 120 card is
        // scaled by 0.5 to 68 by 60. The 1.0 in the list keeps the divisor from being zero when a
        // card has no size yet.
        card->setScale(row::cardSide / std::max({card->naturalSize().width, card->naturalSize().height, 1.0}));
        // The detail opens in the popups group and not in the row, so it isn't part of the
        // scrolling list. The award is captured by value because the tap comes long after this
        // loop.
        card->onTap([this, award] { showAwardDetail(game_, *context_->popups, award); });
        if (const auto caption = captionOf(game_, award)) {
            row.addImage("image/hanlin/backGround/starBg.png", {x, row::captionY});
            row.addText(*caption, row::captionStyle, {x, row::captionY});
        }
        x += row::awardStep;
    }
}

void RebateView::claim(int tier, const Handle<Group>& button) {
    game_.gMusic.play(Sound::btnTouch);
    const RechargeEvent& event = *player().recharge;
    // The condition is tested again at the tap, against the event as it is now and not as it was
    // when the row was drawn.
    if (event.Condition.at(static_cast<std::size_t>(tier - 1)) > event.BuyGoldCount) {
        return prompt(game_, text(texts::notReached));
    }
    claimRebateTier(
        game_, tier, whileShown([this, button](const std::vector<AwardCard>& cards) {
            // A claim with nothing to reveal leaves its button until the tab is drawn again.
            if (std::ranges::none_of(cards, [](const AwardCard& card) { return isShownAsCard(card.type); })) {
                return;
            }
            // The button is hidden through the callback given to the reveal, and only if this view
            // is still shown by then.
            bounceOff(game_, cards, whileShown([button] { button->setVisible(false); }));
        }));
}

}  // namespace palace::promotions
