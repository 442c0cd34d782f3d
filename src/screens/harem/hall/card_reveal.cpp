/*
 * Presents a gained beauty on a card over a darkened screen, as a new one or as a duplicate that
 * brought experience or pills. The constructor picks the layout and starts the swell, whose end
 * plays her voice and lets the card settle, after which the confirm button appears and closes the
 * view. The experience bar runs on a timer of its own, from runBar through the repeats of fillBar
 * to finishBar. All of it is display: the gain carries her state before and after, and nothing is
 * written back.
 */
#include "screens/harem/hall/card_reveal.h"

#include "rules/harem/beauty_hall.h"
#include "rules/levelling.h"
#include "ui/cards/card.h"
#include "ui/common/palette.h"
#include "ui/common/text_runs.h"
#include "ui/controls.h"
#include "ui/pieces/progress_bar.h"

namespace palace::harem {

namespace {

// The card group is centred on the screen, and grows and settles about that point.
constexpr Point cardOffset{0, -70};
constexpr Size cardSize{256, 321};
/// Her name plate, inside the card's top-left corner.
constexpr Point plateOffset{cardOffset.x - cardSize.width / 2 + 20, cardOffset.y - cardSize.height / 2 + 20};
constexpr Point badgeOffset{95, -200};
/// The lines under the card, from the first down.
constexpr double firstLine = 120;
// Places the three lines at 120, 156 and 192 below the group's centre.
constexpr double lineStep = 36;
constexpr double textLeft = -120;
constexpr TextStyle lineStyle{.size = 26, .color = color::oxblood, .bold = true};
constexpr TextStyle captionStyle{.size = 28, .color = color::oxblood, .bold = true};
constexpr Size barSize{178, 15};
constexpr double barGap = 8;
constexpr double barRim = 2;  ///< of the bar's ground, around the bar
constexpr TextStyle figureStyle{.size = 16, .color = color::foam, .bold = true};
constexpr Point confirmCenter{240, 730};

constexpr double backdropAlpha = 200.0 / 255;
constexpr double startScale = 0.1;
constexpr double swellScale = 1.1;
constexpr Millis swellTime = 800ms;
constexpr Millis settleTime = 200ms;
// Equals swellTime plus settleTime, 800 + 200, so the bar starts to move as the card comes to
// rest. badgeDelay matches it for the same moment.
constexpr Millis barDelay = 1000ms;
constexpr Millis barTime = 500ms;
constexpr Millis badgeDelay = 1000ms;
constexpr Millis badgeTime = 500ms;
constexpr double badgeStartAlpha = 0.05;

std::string costFigures(Amount experience, Amount cost) {
    return fmt::format("{}/{}", experience, cost);
}

}  // namespace

CardReveal::CardReveal(Parent parent, Game& game, const BeautyGain& gain, const hall_texts::RevealTexts& texts)
    : View(parent, game), gain_(gain), texts_(texts) {
    const BeautyRow& row = tables().beauty.at(gain.configId);
    const auto backdrop = addBox(screenSize, Color::black(), screenCenter);
    backdrop->setAlpha(backdropAlpha);
    // Keeps touches from whatever lies below until the view is removed.
    backdrop->swallowInput();

    card_ = addGroup(screenCenter);
    card_->addImage("image/mall/backGround/juanzhuo0.png");
    addCard(*card_);
    // No duplicate means she is new. A duplicate that gave no pills is shown as experience with
    // the bar, and one that gave pills shows their count instead.
    if (!gain.duplicate) {
        card_->addText(text(texts.newCaption), captionStyle, {0, firstLine});
    } else if (gain.duplicate->addExpPillNum == 0) {
        addExperience(*card_, *gain.duplicate);
    } else {
        addPills(*card_, *gain.duplicate);
    }
    // Tested apart from the layouts above, so the badge can join either kind of duplicate. It
    // needs a rise in breakThroughLv, not merely a level above 0.
    if (gain.duplicate && gain.duplicate->after.breakThroughLv > gain.duplicate->before.breakThroughLv) {
        const auto badge = card_->addImage("image/mall/other/break.png", badgeOffset);
        badge->setAlpha(badgeStartAlpha);
        badge->animate({.time = badgeTime, .delay = badgeDelay, .alpha = 1});
    }

    card_->setScale(startScale);
    // The card overshoots to 1.1 and then settles at 1. voice is held by the callback itself, as
    // the constructor's row is out of scope by then.
    card_->animate({.time = swellTime,
                    .xScale = swellScale,
                    .yScale = swellScale,
                    .onComplete = whileShown([this, voice = row.music] {
                        game_.gMusic.playFile(fmt::format("music/beauty/{}.mp3", voice));
                        card_->animate({.time = settleTime, .xScale = 1, .yScale = 1, .onComplete = whileShown([this] {
                                                                                          showConfirm();
                                                                                      })});
                    })});
}

void CardReveal::addCard(Group& card) {
    const BeautyRow& row = tables().beauty.at(gain_.configId);
    // A duplicate's card shows the stars she has after the gain from the start, while the level
    // line and the bar begin at her state before it.
    const int addedStars = gain_.duplicate ? gain_.duplicate->after.breakStarLevel : 0;
    const auto head =
        newHead(game_, card,
                {.typeID = AwardType::Beauty, .sizeID = CardSize::Large, .setID = row.id, .addedStarlv = addedStars},
                cardOffset);
    head->setSize(cardSize);
    card.addImage(fmt::format("image/harem/names/{}.png", row.imgId), {plateOffset, ReferencePoint::TopLeft});
}

// Lays everything out as it stood before the gain and keeps handles to the level line, the bar and
// its figures, which finishBar later updates.
void CardReveal::addExperience(Group& card, const BeautyDuplicate& duplicate) {
    const Beauty& before = duplicate.before;
    levelLine_ = card.addText(text(texts_.levelBefore) + std::to_string(before.lv), lineStyle,
                              {textLeft, firstLine, ReferencePoint::CenterLeft});
    const double barLine = firstLine + lineStep;
    const double labelEnd = addRuns(card, {{text(texts_.barLabel), color::oxblood}}, {textLeft, barLine}, lineStyle);
    // The bar begins 8 units after the end of the label, so it follows a label of any length.
    const double barLeft = labelEnd + barGap;
    // The ground reaches 2 units past the bar on each side, which makes it 182 by 19 around 178 by
    // 15.
    create_progressBar_bg(card, {.x = barLeft - barRim,
                                 .y = barLine,
                                 .width = barSize.width + 2 * barRim,
                                 .height = barSize.height + 2 * barRim});
    const Amount cost = beautyNextLevelCost(tables(), before.lv);
    bar_ = create_progressBar(
        card,
        {.color = BarColor::Yellow, .x = barLeft, .y = barLine, .width = barSize.width, .height = barSize.height});
    // A next level that costs 0 gives nothing to divide by, so the bar stands full.
    bar_->setRatio(cost > 0 ? static_cast<double>(before.experience) / static_cast<double>(cost) : 1);
    figures_ = newShadowText(card, costFigures(before.experience, cost), figureStyle,
                             {barLeft + barSize.width / 2, barLine}, ShadowKind::Firm);
    card.addText(text(texts_.barNote), lineStyle, {textLeft, barLine + lineStep, ReferencePoint::CenterLeft});
    // duplicate is captured by value because the timer fires after this call has returned.
    after(barDelay, [this, duplicate] { runBar(duplicate); });
}

// Works out where the bar starts and ends, each as a share of its own level's cost, since the cost
// can differ between levels. The level after must not be below the level before, as fillBar counts
// up to the difference.
void CardReveal::runBar(const BeautyDuplicate& duplicate) {
    const int gained = duplicate.after.lv - duplicate.before.lv;
    const Amount cost = beautyNextLevelCost(tables(), duplicate.after.lv);
    const double last = cost > 0 ? static_cast<double>(duplicate.after.experience) / static_cast<double>(cost) : 1;
    const Amount before = beautyNextLevelCost(tables(), duplicate.before.lv);
    const double start =
        before > 0 ? static_cast<double>(duplicate.before.experience) / static_cast<double>(before) : 1;
    // Two levels gained give runs = 2 and a step of 250 ms, and fillBar then makes three runs, 750
    // ms in all. From 50/100 to 20/200 they go from 0.5 to 1, from 0 to 1 and from 0 to 0.1. With
    // no level gained there is one run of 500 ms.
    fillBar(duplicate,
            {.run = 0, .runs = gained, .from = start, .last = last, .step = gained > 0 ? barTime / gained : barTime});
}

void CardReveal::fillBar(const BeautyDuplicate& duplicate, BarRun run) {
    // One run to full for each level gained, and then one to where the new level stands.
    const bool isLast = run.run == run.runs;
    const double target = isLast ? run.last : 1.0;
    // Moves the bar alone. The level line and the figures keep their old values until the last run
    // is over.
    bar_->animate(
        {.time = run.step,
         .onStep = [this, run, target](double share) { bar_->setRatio(run.from + (target - run.from) * share); },
         .onComplete = whileShown([this, duplicate, run, isLast] {
             if (isLast) return finishBar(duplicate);
             BarRun next = run;
             ++next.run;
             // Every run after the first belongs to a new level and starts from empty.
             next.from = 0;
             fillBar(duplicate, next);
         })});
}

void CardReveal::finishBar(const BeautyDuplicate& duplicate) {
    const Beauty& now = duplicate.after;
    const Amount cost = beautyNextLevelCost(tables(), now.lv);
    // Sets the ratio from her final figures, so the end does not depend on where the last
    // animation step fell.
    bar_->setRatio(cost > 0 ? static_cast<double>(now.experience) / static_cast<double>(cost) : 1);
    figures_->setText(costFigures(now.experience, cost));
    levelLine_->setText(text(texts_.levelAfter) + std::to_string(now.lv));
}

// Nothing moves in this layout, and levelLine_, bar_ and figures_ stay unset, so runBar must not
// be started for it.
void CardReveal::addPills(Group& card, const BeautyDuplicate& duplicate) {
    card.addText(text(texts_.pillCaption), captionStyle, {0, firstLine});
    addCenteredRuns(card,
                    {{text(texts_.pillLabel), color::oxblood},
                     {fmt::format("{}x{}", text(texts_.pillName), duplicate.addExpPillNum), color::fern, 8}},
                    {0, firstLine + lineStep}, lineStyle);
}

// The button is added to the view and not to card_, so its place is counted from the view's origin
// and not from the card's centre. It can be pressed while the bar is still filling.
void CardReveal::showConfirm() {
    addButton(game_, *this, {"image/prince/button/queding2.png", "image/prince/button/queding2_over.png"},
              confirmCenter, [this] { remove(); });
}

void beautyCardReveal(Game& game, const BeautyGain& gain, const hall_texts::RevealTexts& texts) {
    // The view removes itself through its confirm button, so no handle is kept here.
    topLayer(game).add<CardReveal>(game, gain, texts);
}

}  // namespace palace::harem
