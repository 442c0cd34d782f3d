/*
 * Shows one drawn minister on a group that grows from the screen's centre. The constructor lays
 * out one of three outcomes, a newcomer, pills or experience, and starts the entrance. Timers of
 * the same length as the entrance then run the experience bar and stamp a breakthrough. The view
 * plays back the before and after values kept in the draw, and a tap can close it once the
 * entrance has ended.
 */
#include "screens/promotion/draw_reveal.h"

#include <fmt/format.h>

#include "help/steps.h"
#include "rules/promotion/draws.h"
#include "screens/promotion/draw_texts.h"
#include "ui/animations.h"
#include "ui/cards/award_reveal.h"
#include "ui/common/palette.h"
#include "ui/controls.h"

namespace palace::promotion {

namespace {

constexpr TextStyle lineStyle{.size = 22, .color = color::walnut, .bold = true};
// Equals the 800 ms and 200 ms of the two animations in enter; change them together, or the bar
// and the stamp start early or late.
constexpr Millis entranceTime = 1000ms;
constexpr Millis barTime = 500ms;

constexpr Point card{240, 310};
constexpr Point nameAt{240, 500};
constexpr TextStyle nameStyle{.size = 30, .color = color::ink, .bold = true};
/// Under the name, what became of the minister: he joined, grew or turned into pills.
constexpr double outcomeY = 550;
constexpr Point outcome{240, outcomeY};
constexpr Point outcomeNote{240, 585};
// The experience bar
constexpr double barX = 180;
constexpr double barWidth = 180;
constexpr double barHeight = 20;
constexpr Point barValue{250, outcomeY};
constexpr Place barLabel{172, outcomeY, ReferencePoint::CenterRight};
constexpr TextStyle barValueStyle{.size = 17, .bold = true};
// The pills
constexpr double pillsY = 580;
constexpr Point pillsLead{180, pillsY};
constexpr double toPills = 4;
constexpr TextStyle pillsStyle{.size = 22, .color = color::fern, .bold = true};
constexpr Point breakThroughStamp{300, 450};
constexpr int dim = 200;
/// The bar's fill sits this far inside its track on either side.
constexpr double fillInset = 1.5;
/// The minister's stand grows from a tenth of its size, past its own.
constexpr double standStartScale = 0.1;
constexpr double standSwellScale = 1.1;

}  // namespace

// The content is shifted back by the screen's centre inside the stand, so its children can use
// screen coordinates while scaling happens about the centre. The stand must be built first, as it
// is the content's parent; members are built in their declared order.
DrawReveal::DrawReveal(Parent parent, Game& game, Draw draw)
    : View(parent, game),
      draw_(std::move(draw)),
      veil_(addBlocker(*this, dim)),
      stand_(addGroup(screenCenter)),
      content_(stand_->addGroup({-screenCenter.x, -screenCenter.y})) {
    const MinisterRow& row = tables().minister.at(draw_.ministerId);
    const auto& duplicate = draw_.duplicate;
    content_->addImage(fmt::format("image/mall/backGround/juanzhou{}_2.png", draw_.tier), screenCenter);
    // A duplicate starts at his old level, which runBar replaces when the bar has finished.
    card_ = newHead(game, *content_,
                    {.typeID = AwardType::Minister,
                     .sizeID = CardSize::Large,
                     .setID = row.id,
                     .lv = duplicate ? duplicate->before.lv : 1},
                    card);
    content_->addText(row.name, nameStyle, nameAt);

    if (!duplicate) {
        content_->addText(text(draw_texts::joined), lineStyle, outcome);
    } else if (duplicate->addExpPillNum > 0) {
        addPills();
    } else {
        addExperience();
    }
    if (duplicate && duplicate->after.breakThroughLv > duplicate->before.breakThroughLv) {
        after(entranceTime, [this] { stampBreakThrough(); });
    }
    enter(row.music);
}

void DrawReveal::addExperience() {
    const Minister& before = draw_.duplicate->before;
    create_progressBar_bg(*content_, {.x = barX, .y = outcomeY, .width = barWidth, .height = barHeight});
    // The inset counts on both sides: 180 by 20 becomes a fill of 177 by 17, starting at x 181.5.
    bar_ = create_progressBar(*content_, {.color = BarColor::Yellow,
                                          .x = barX + fillInset,
                                          .y = outcomeY,
                                          .width = barWidth - 2 * fillInset,
                                          .height = barHeight - 2 * fillInset,
                                          .xScale = ratio(before)});
    barText_ = content_->addText(experienceText(before), barValueStyle, barValue);
    content_->addText(text(draw_texts::experience), lineStyle, barLabel);
    content_->addText(text(draw_texts::becameExperience), lineStyle, outcomeNote);

    // A gain below 0 counts as none, and the divisor is at least 1, so an unchanged level still
    // gets one full segment of 500 ms.
    const int levels = std::max(draw_.duplicate->after.lv - before.lv, 0);
    after(entranceTime, [this, levels] { runBar(levels, barTime / std::max(levels, 1)); });
}

// Fills the bar once per level gained and once more up to the final share. From level 3 to 5 it
// runs with 2, 1 and 0 levels left, 250 ms each: old share to full, empty to full, empty to new
// share. Only the last call updates the text and the card.
void DrawReveal::runBar(int levelsLeft, Millis segment) {
    const Minister& fed = draw_.duplicate->after;
    const double from = levelsLeft < fed.lv - draw_.duplicate->before.lv ? 0 : ratio(draw_.duplicate->before);
    const double to = levelsLeft > 0 ? 1 : ratio(fed);
    const auto next = [this, &fed, levelsLeft, segment] {
        if (levelsLeft > 0) return runBar(levelsLeft - 1, segment);
        barText_->setText(experienceText(fed));
        card_->setLvNum(fed.lv);
    };
    animate({.time = segment,
             .onStep = [this, from, to](double share) { bar_->setRatio(std::lerp(from, to, share)); },
             .onComplete = next});
}

void DrawReveal::addPills() {
    content_->addText(text(draw_texts::cannotGrow), lineStyle, outcome);
    const auto lead = content_->addText(text(draw_texts::becamePills), lineStyle, pillsLead);
    // Starts 4 to the right of the lead's measured edge, so the two stay together whatever the
    // lead's length.
    content_->addText(fmt::format("{}x{}", text(draw_texts::pill), draw_.duplicate->addExpPillNum), pillsStyle,
                      {lead->bounds().right() + toPills, pillsY, ReferencePoint::CenterLeft});
}

void DrawReveal::stampBreakThrough() {
    animations::apply7(*content_->addImage("image/mall/other/break.png", breakThroughStamp), {.notDisappear = true});
}

void DrawReveal::enter(int voice) {
    stand_->setScale(standStartScale);
    stand_->animate({.time = 800ms, .xScale = standSwellScale, .yScale = standSwellScale, .onComplete = [this, voice] {
                         game_.gMusic.playFile(fmt::format("music/minister/{}.mp3", voice));
                         stand_->animate(
                             {.time = 200ms, .xScale = 1, .yScale = 1, .onComplete = [this] { onSettled(); }});
                     }});
}

void DrawReveal::onSettled() {
    if (draw_.duplicate && draw_.tier == topTier) {
        const CardOptions bonus{
            .typeID = AwardType::Item, .setID = item::exploit, .name = text(draw_texts::bonus) + " + 1"};
        awardBox(game_, *newHead(game_, *this, bonus), {.altTitle = true});
    }
    // Set only now, so a tap during the entrance does not close the view.
    veil_->onTap([this] { close(); });
}

void DrawReveal::close() {
    if (game_.help.isOpen(3)) help::help2_3(game_);
    remove();
}

Amount DrawReveal::need(const Minister& minister) const {
    // Read at the next level: a minister at level 4 is measured by entry 5.
    return tables().ministerUpgrade.atOrLast(minister.starLevel).atOrLast(minister.lv + 1);
}

double DrawReveal::ratio(const Minister& minister) const {
    // The floor of 1 keeps the division defined when the need is 0; the clamp holds 250 of 200 at
    // a full bar.
    const auto whole = static_cast<double>(std::max<Amount>(need(minister), 1));
    return std::clamp(static_cast<double>(minister.experience) / whole, 0.0, 1.0);
}

std::string DrawReveal::experienceText(const Minister& minister) const {
    return fmt::format("{}/{}", minister.experience, need(minister));
}

}  // namespace palace::promotion
