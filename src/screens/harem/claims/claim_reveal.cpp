/*
 * Shows a granted beauty's card with one of three panels beneath it: a caption for a new one, or
 * pills or an experience bar for a duplicate. It works from the `before` and `after` states
 * carried in the gain, so the bar replays a change that has already been worked out. The
 * constructor builds everything at once and then starts the entrance. The bar and the stamp wait
 * on timers of their own, and the veil takes a tap only when the entrance has ended.
 */
#include "screens/harem/claims/claim_reveal.h"

#include <fmt/format.h>

#include "rules/levelling.h"
#include "ui/animations.h"
#include "ui/cards/card.h"
#include "ui/common/palette.h"
#include "ui/controls.h"

namespace palace::harem {

namespace {

constexpr int veilAlpha = 200;
/// The bar and the break-through stamp wait for the card to have grown.
constexpr Millis panelDelay = 1000ms;
// Shared out among the levels gained. Four levels give steps of 125 ms, and the last run to the
// final value takes one step more, 625 ms in all.
constexpr Millis barTime = 500ms;
/// What the bar shows for nothing, so that its cap stays in sight.
constexpr double emptyBefore = 0.001;
constexpr double emptyAfter = 0.0001;

// The card, on its scroll
constexpr Point card{240, 318};
constexpr Size cardSize{256, 321};
constexpr Point plateOffset{20, 20};  ///< from the card's top left corner
constexpr Point breakThroughStamp{240, 430};
// The panel under the card
constexpr TextStyle lineStyle{.size = 24, .color = color::walnut, .bold = true};
constexpr Point newBeautyLine{240, 540};
constexpr Point levelLine{240, 512};
constexpr double barY = 550;
constexpr Place barLabel{172, barY, ReferencePoint::CenterRight};
constexpr Point barTrack{271, barY};
constexpr double barLeft = 182;
constexpr TextStyle barValueStyle{.size = 17, .color = color::ivory, .bold = true};
constexpr Point noteLine{240, 588};
constexpr Point pillsCaption{240, 522};
constexpr double pillsY = 564;
constexpr double toPillCount = 6;
constexpr TextStyle pillsStyle{.size = 24, .color = color::fern, .bold = true};
constexpr Point okButton{240, 642};
// Her entrance: from small to a little past her size, and back
constexpr double enterScale = 0.1;
constexpr double swellScale = 1.1;
// Swelling and settling add up to the 1000 ms of panelDelay. If one changes, so must the other, or
// the bar starts while the card is still moving.
constexpr Millis swellTime = 800ms;
constexpr Millis settleTime = 200ms;

}  // namespace

// The stand sits at the screen's centre and its content is shifted back by the same amount.
// Children can thus use plain screen coordinates while scaling the stand grows them from the
// centre. The content is made from the stand, so the stand has to be declared first in the class.
ClaimReveal::ClaimReveal(Parent parent, Game& game, ClaimRevealOptions options)
    : View(parent, game),
      options_(std::move(options)),
      veil_(addBlocker(*this, veilAlpha)),
      stand_(addGroup(screenCenter)),
      content_(stand_->addGroup({-screenCenter.x, -screenCenter.y})) {
    const BeautyRow& row = tables().beauty.at(options_.gain.configId);
    addCard(row);

    // Read from the member, because the parameter has been moved from by now.
    const auto& duplicate = options_.gain.duplicate;
    if (!duplicate) {
        addNewBeauty();
    } else if (duplicate->addExpPillNum > 0) {
        // Pills take precedence: with even one to show, the experience bar is not drawn.
        addPills(*duplicate);
    } else {
        addExperience(*duplicate);
    }
    // Independent of the panel chosen above, so a stamp can land over pills as well as over the
    // bar.
    if (duplicate && duplicate->after.breakThroughLv > duplicate->before.breakThroughLv) {
        after(panelDelay, [this] { stampBreakThrough(); });
    }
    // The tap that closes may land on it: it only shows that one will.
    content_->addImage("image/prince/button/queding2.png", okButton);
    enter(row.music);
}

void ClaimReveal::addCard(const BeautyRow& row) {
    content_->addImage("image/common/juanzhuo.png", screenCenter);
    const auto face =
        newHead(game_, *content_, {.typeID = AwardType::Beauty, .sizeID = CardSize::Large, .setID = row.id}, card);
    face->setSize(cardSize);
    // The name plate is placed from the card's corner, (112, 157.5), which puts its own top left
    // at (132, 177.5).
    const Point corner{card.x - cardSize.width / 2, card.y - cardSize.height / 2};
    content_->addImage(fmt::format("image/harem/names/{}.png", row.imgId),
                       {corner.x + plateOffset.x, corner.y + plateOffset.y, ReferencePoint::TopLeft});
}

void ClaimReveal::addNewBeauty() {
    content_->addText(text(options_.texts.newCaption), lineStyle, newBeautyLine);
}

// Draws the level, bar and figures as they were before the gain. They stay so until runBar moves
// them on.
void ClaimReveal::addExperience(const BeautyDuplicate& duplicate) {
    const Beauty& before = duplicate.before;
    levelLine_ = content_->addText(text(options_.texts.levelBefore) + std::to_string(before.lv), lineStyle, levelLine);
    content_->addText(text(options_.texts.barLabel), lineStyle, barLabel);
    content_->addImage("image/hanlin/other/jingdutiao2.png", barTrack);
    // Anchored at its left edge, so that scaling it in x makes it grow to the right only.
    fill_ = content_->addImage("image/hanlin/other/jingdutiao.png", {barLeft, barY, ReferencePoint::CenterLeft});
    fill_->setXScale(ratio(before, emptyBefore));
    barText_ = newShadowText(*content_, experienceText(before), barValueStyle, barTrack, ShadowKind::Firm);
    content_->addText(text(options_.texts.barNote), lineStyle, noteLine);

    // A level that did not rise counts as no full runs. The test below then also keeps the
    // division away from zero.
    const int levels = std::max(duplicate.after.lv - before.lv, 0);
    after(panelDelay, [this, levels] { runBar(levels, levels > 0 ? barTime / levels : barTime); });
}

// Fills the bar once for each level gained, then runs it to where her experience now stands. With
// two levels it goes to full, drops back, goes to full, drops back, and ends at the new share. It
// calls itself when each run completes, so the runs never overlap.
void ClaimReveal::runBar(int levelsLeft, Millis step) {
    if (levelsLeft > 0) {
        fill_->animate({.time = step, .xScale = 1, .onComplete = [this, levelsLeft, step] {
                            fill_->setXScale(emptyBefore);
                            runBar(levelsLeft - 1, step);
                        }});
        return;
    }
    // Needs a duplicate, which holds because only addExperience starts the bar. The reference
    // points into options_, so it stays valid for the animation's callback as long as this view
    // exists.
    const Beauty& fed = options_.gain.duplicate->after;
    fill_->animate({.time = step, .xScale = ratio(fed, emptyAfter), .onComplete = [this, &fed] {
                        barText_->setText(experienceText(fed));
                        levelLine_->setText(text(options_.texts.levelAfter) + std::to_string(fed.lv));
                    }});
}

void ClaimReveal::addPills(const BeautyDuplicate& duplicate) {
    content_->addText(text(options_.texts.pillCaption), lineStyle, pillsCaption);
    const auto line = content_->addGroup();
    const auto label =
        line->addText(text(options_.texts.pillLabel), lineStyle, {0, pillsY, ReferencePoint::CenterLeft});
    line->addText(fmt::format("{}x{}", text(options_.texts.pillName), duplicate.addExpPillNum), pillsStyle,
                  {label->bounds().right() + toPillCount, pillsY, ReferencePoint::CenterLeft});
    line->setX(screenCenter.x - line->bounds().width / 2);
}

void ClaimReveal::stampBreakThrough() {
    animations::apply7(*content_->addImage("image/mall/other/break.png", breakThroughStamp), {.notDisappear = true});
}

// Grows the stand from a tenth to a little over full size, plays her voice at the peak, then
// settles it at 1.
void ClaimReveal::enter(int voice) {
    stand_->setScale(enterScale);
    stand_->animate({.time = swellTime, .xScale = swellScale, .yScale = swellScale, .onComplete = [this, voice] {
                         game_.gMusic.playFile(fmt::format("music/beauty/{}.mp3", voice));
                         stand_->animate({.time = settleTime, .xScale = 1, .yScale = 1, .onComplete = [this] {
                                              // Set only at the very end, so a tap during the
                                              // entrance doesn't close the view.
                                              veil_->onTap([this] { remove(); });
                                          }});
                     }});
}

double ClaimReveal::ratio(const Beauty& beauty, double empty) const {
    // Leaves before the division, and gives the bar its sliver for nothing.
    if (beauty.experience <= 0) return empty;
    // A next level that costs nothing counts as 1, so the division below holds.
    const auto whole = static_cast<double>(std::max<Amount>(beautyNextLevelCost(tables(), beauty.lv), 1));
    // 30 of 120 gives 0.25, and 150 of 120 is held at 1, so the fill can't run past its track.
    return std::clamp(static_cast<double>(beauty.experience) / whole, empty, 1.0);
}

std::string ClaimReveal::experienceText(const Beauty& beauty) const {
    return fmt::format("{}/{}", beauty.experience, beautyNextLevelCost(tables(), beauty.lv));
}

}  // namespace palace::harem
