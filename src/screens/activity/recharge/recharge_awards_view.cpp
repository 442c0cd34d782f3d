/*
 * Shows a recharge event as a header over a scrolling list of levels, each with its gold
 * threshold, its awards and a claim button. The constructor checks that there is an event; the
 * drawing methods read it again from the player's state without a check, so they must run after
 * that. Levels count from 1, while Condition, Award and claimButtons_ are indexed from level - 1.
 * A claim hands the level to promotions::claimRebateTier, whose callback passes the awards to
 * bounceOff and has the button hidden.
 */
#include "screens/activity/recharge/recharge_awards_view.h"

#include <fmt/format.h>

#include "platform/widgets/scroll_view.h"
#include "rules/promotion/promotions.h"
#include "screens/activity/recharge/texts.h"
#include "screens/activity/rewards/event_header.h"
#include "screens/activity/rewards/reward_pieces.h"
#include "screens/recharge/promotions/promotion_actions.h"
#include "ui/boxes/modal_box.h"
#include "ui/boxes/toast.h"
#include "ui/cards/award_reveal.h"
#include "ui/common/palette.h"
#include "ui/common/text_runs.h"

namespace palace::activity {

namespace {

constexpr auto fromLeft = ReferencePoint::CenterLeft;
// The list
constexpr double listBottomPadding = 20;
constexpr double rowStep = 170;
// Within a level's row, from its top left corner
constexpr Point rowPlate{240, 82};
constexpr Size rowPlateSize{420, 165};
constexpr double conditionY = 26;
constexpr double conditionX = 44;
constexpr double goldIconGap = 18;
constexpr TextStyle conditionStyle{.size = 22, .color = color::apricot, .bold = true};
constexpr TextStyle thresholdStyle{.size = 24, .color = color::amber, .bold = true};
constexpr double firstAwardX = 76;
constexpr double awardStep = 94;
constexpr double awardsY = 98;
// Measured from the card centre passed in: the card rises by 8 and its plate lies 44 below that,
// so 36 under the centre.
constexpr RewardCardStyle cardStyle{
    .plate = "image/hanlin/other/namebg.png", .cardScale = 0.62, .aloneScale = 0.72, .plateBelow = 44, .lift = 8};
/// As many as the row has room for beside its claim button at full size; more are drawn smaller to fit.
constexpr std::size_t roomyAwards = 3;
constexpr Point claimPlace{400, 98};
// The portrait
constexpr int portraitDim = 200;
constexpr Point portraitCard{240, 300};
constexpr Point portraitName{240, 482};
constexpr TextStyle portraitNameStyle{.size = 30, .color = color::ink, .bold = true};
constexpr double portraitFirstLineY = 522;
constexpr double portraitLineStep = 28;
constexpr double portraitLineX = 100;
constexpr double portraitIndent = 15;
constexpr TextStyle portraitLineStyle{.size = 24, .color = color::sepia};
constexpr Millis portraitCloseDelay = 10ms;

constexpr ItemDetailTexts detailTexts{recharge_texts::description, recharge_texts::owned};

// Null both without an event and for one whose Award list is empty, so either case ends in the
// same note.
const RechargeEvent* eventOf(const PlayerState& player) {
    return player.recharge && !player.recharge->Award.empty() ? &*player.recharge : nullptr;
}

/// The label under a card: the count of an item, gold or silver, and the name and count of a gift.
std::string labelOf(const Game& game, const AwardCard& award) {
    switch (award.type) {
        case AwardType::Item: return game.gString[recharge_texts::count] + std::to_string(award.count);
        case AwardType::DynamicGift: return fmt::format("{}x{}", award.name, award.count);
        default: return std::to_string(award.count);
    }
}

}  // namespace

RechargeAwardsView::RechargeAwardsView(Parent parent, Game& game) : View(parent, game) {
    const RechargeEvent* const event = eventOf(player());
    if (!event) {
        addText(text(recharge_texts::noEvent), event_header::emptyStyle, event_header::emptyAt);
        return;
    }
    drawHeader();
    const auto list = add<ScrollView>(ScrollViewOptions{
        .area = event_header::listArea, .horizontalScrollDisabled = true, .bottomPadding = listBottomPadding});
    // Each Condition needs an Award at the same index, as drawLevel reads both by level. The
    // threshold at index 2 becomes level 3, in a row at y 340.
    for (std::size_t i = 0; i < event->Condition.size(); ++i) {
        drawLevel(*list->content().addGroup({0, rowStep * static_cast<double>(i)}), static_cast<int>(i) + 1);
    }
}

void RechargeAwardsView::drawHeader() {
    const RechargeEvent& event = *player().recharge;
    addFigure(*this, text(recharge_texts::goldBought), event.BuyGoldCount, event_header::first, event_header::style);
    addCountdown(game_, *this, text(recharge_texts::timeLeft), event.EndTime, event_header::second);
}

void RechargeAwardsView::drawLevel(Group& row, int level) {
    const RechargeEvent& event = *player().recharge;
    const auto place = static_cast<std::size_t>(level - 1);
    row.addImage("image/smallBackGround/1.png", rowPlateSize, rowPlate);
    // x runs along the line as a cursor, since the width of each text depends on its content. If
    // this text ends at 150, the icon stands at 168 and the threshold starts at 186.
    double x = row.addText(text(recharge_texts::buyInAll), conditionStyle, {conditionX, conditionY, fromLeft})
                   ->bounds()
                   .right();
    row.addImage("image/common/bigGold.png", {x + goldIconGap, conditionY});
    x += 2 * goldIconGap;
    x = row.addText(std::to_string(event.Condition[place]), thresholdStyle, {x, conditionY, fromLeft})
            ->bounds()
            .right();
    row.addText(text(recharge_texts::toGain), conditionStyle, {x + goldIconGap / 2, conditionY, fromLeft});
    addAwards(row, event.Award[place]);

    // The claimed mark lies under the button, and shows once the button is hidden; on a level short of its gold,
    // the grey button covers it.
    const promotion::TierState state = promotion::tierState(event, level);
    row.addImage("image/recharge/yilingqu.png", claimPlace);
    // Every level drawn stores its group, even when the button starts hidden, so that claim finds
    // the right one at level - 1.
    const auto button = row.addGroup();
    addButton(game_, *button, ButtonImages::withOver("image/mailScene/button/get.png"), claimPlace,
              [this, level] { claim(level); });
    button->setVisible(state == promotion::TierState::Claimable);
    claimButtons_.push_back(button);
    if (state == promotion::TierState::Short) {
        row.addImage("image/mailScene/button/notGet.png", claimPlace)->onTap([this] {
            prompt(game_, text(recharge_texts::notYet));
        });
    }
}

void RechargeAwardsView::addAwards(Group& row, const std::vector<AwardCard>& awards) {
    // The cards stand in a strip from its left middle, which shrinks as a whole when there are many.
    const auto strip = row.addGroup({firstAwardX - awardStep / 2, awardsY});
    // Four awards give a scale of 3/4: four steps of 94 shrink to 282 in all, the width of three
    // at full size.
    if (awards.size() > roomyAwards) {
        strip->setScale(static_cast<double>(roomyAwards) / static_cast<double>(awards.size()));
    }
    // The strip begins half a step left of the first card, at 29, so a start of 47 within it puts
    // that card at firstAwardX, 76, when nothing is scaled.
    double x = awardStep / 2;
    for (const AwardCard& award : awards) {
        RewardCardStyle style = cardStyle;
        // Set for every award, but addRewardCard draws it just for the types that showsCount
        // accepts.
        style.label = labelOf(game_, award);
        const auto card = addRewardCard(game_, *strip, award, {x, 0}, style);
        switch (award.type) {
            case AwardType::Item:
            case AwardType::DynamicGift:
                // The award is captured by value, because the tap comes after the loop's reference
                // is gone.
                card->onTap([this, award] { showItemDetail(game_, *this, award, detailTexts); });
                break;
            // A fragment opens the portrait of the beauty with the same id. Types not listed here,
            // such as gold and silver, get no tap handler.
            case AwardType::Beauty:
            case AwardType::Minister:
            case AwardType::BeautyFragment: card->onTap([this, award] { showPortrait(game_, *this, award); }); break;
            default: break;
        }
        x += awardStep;
    }
}

void RechargeAwardsView::claim(int level) {
    const RechargeEvent& event = *player().recharge;
    // The total is read afresh at the tap, and reaching the threshold exactly is enough: with a
    // threshold of 500, 499 stops here with a prompt and 500 goes on.
    if (event.Condition.at(static_cast<std::size_t>(level - 1)) > event.BuyGoldCount) {
        return prompt(game_, text(recharge_texts::tooLittleBought));
    }
    promotions::claimRebateTier(game_, level, whileShown([this, level](const std::vector<AwardCard>& awards) {
                                    const Handle<Group> button = claimButtons_.at(static_cast<std::size_t>(level - 1));
                                    // The button is hidden in the callback given to bounceOff, not
                                    // as soon as the awards arrive; hiding it uncovers the claimed
                                    // mark drawn beneath.
                                    bounceOff(game_, awards, whileShown([button] { button->setVisible(false); }));
                                }));
}

void showPortrait(Game& game, Group& parent, const AwardCard& award) {
    game.gMusic.play(Sound::btnTouch);
    const Tables& tables = game.gSetting;
    // Whatever is not a minister is treated as a beauty, which is how a fragment gets the beauty's
    // card, name and lines.
    const bool isMinister = award.type == AwardType::Minister;
    const auto overlay = addPanelBox(game, parent, portraitDim);
    // The tapped image belongs to the overlay, so the removal waits 10 ms and does not happen
    // inside the image's own tap handler.
    overlay->addImage("image/common/juanzhuo.png", screenCenter)->onTap([overlay] {
        overlay->after(portraitCloseDelay, [overlay] { overlay->remove(); });
    });
    newHead(
        game, *overlay,
        {.typeID = isMinister ? AwardType::Minister : AwardType::Beauty, .sizeID = CardSize::Large, .setID = award.id},
        portraitCard);
    const std::string name = isMinister ? awardTitle(game, {AwardType::Minister, award.id})
                                        : awardTitle(game, {AwardType::Beauty, award.id});
    overlay->addText(name, portraitNameStyle, portraitName);
    const Lines* const lines =
        (isMinister ? tables.galleryDetail.minister : tables.galleryDetail.beauty).find(award.id);
    // An id without gallery lines still shows its card and name.
    if (!lines) return;
    double y = portraitFirstLineY;
    for (std::size_t i = 0; i < lines->size(); ++i) {
        // Just the first line is indented, like a paragraph: it starts at x 115 and y 522, the
        // second at x 100 and y 550.
        overlay->addText((*lines)[i], portraitLineStyle, {portraitLineX + (i == 0 ? portraitIndent : 0), y, fromLeft});
        y += portraitLineStep;
    }
}

}  // namespace palace::activity
