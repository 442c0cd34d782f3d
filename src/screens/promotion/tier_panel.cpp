/*
 * Draws one tier's scroll and works out from the server's time and the player's draw record
 * whether its next draw is free. changeTimerText sets the flags that isFree() reads, so the text
 * and the answer change together. A one-second tick repeats it while a countdown runs, and
 * showDrawn repeats it after a draw. The top tier also has a line that counts down to its
 * guaranteed draw.
 */
#include "screens/promotion/tier_panel.h"

#include <fmt/format.h>

#include "rules/promotion/draws.h"
#include "screens/promotion/draw_texts.h"
#include "ui/common/palette.h"
#include "ui/common/time_text.h"

namespace palace::promotion {

namespace {

// From the panel's centre
constexpr Point stars{0, 80};
constexpr double priceY = 119;
constexpr Point goldIcon{-24, priceY};
constexpr Place price{-2, priceY, ReferencePoint::CenterLeft};
constexpr Point timer{0, 152};
constexpr Point guarantee{0, 182};
constexpr TextStyle priceStyle{.size = 26, .color = color::walnut, .bold = true};
constexpr TextStyle timerStyle{.size = 22, .color = color::pine, .bold = true};
constexpr TextStyle guaranteeStyle{.size = 18, .color = color::crimson, .bold = true};

}  // namespace

TierPanel::TierPanel(Parent parent, Game& game, int tier) : View(parent, game), tier_(tier) {
    addImage(fmt::format("image/mall/backGround/juanzhou{}.png", tier));
    addImage(fmt::format("image/mall/examination/xing{}.png", tier), stars);
    addPrice();
    timerText_ = addText("", timerStyle, timer);
    changeTimerText();
    // On other tiers guarantee_ stays unset, which showDrawn() tests before it touches the line.
    if (tier == topTier) {
        guarantee_ = addText("", guaranteeStyle, guarantee);
        showGuarantee({draw_texts::guaranteeFresh, draw_texts::guaranteeNow, draw_texts::guaranteeLead,
                       draw_texts::guaranteeTail});
    }
    every(1s, [this] {
        // The tick that finds the wait over clears isTimer_, and later ticks then do nothing until
        // a draw starts a new wait.
        if (isTimer_) changeTimerText();
    });
}

void TierPanel::showDrawn() {
    changeTimerText();
    if (!guarantee_) return;
    showGuarantee({draw_texts::redrawnFresh, draw_texts::redrawnNow, draw_texts::redrawnLead, draw_texts::redrawnTail});
}

void TierPanel::addPrice() {
    // Tiers count from firstTier and the list from zero. A tier without an entry gets no icon or
    // price.
    const auto place = static_cast<std::size_t>(tier_ - firstTier);
    if (place >= player().mDraft.size()) return;
    addImage("image/common/gold.png", goldIcon);
    addText(std::to_string(player().mDraft[place].gold), priceStyle, price);
}

void TierPanel::changeTimerText() {
    const DrawTierRow& rule = tables().mall.examDraft.at(tier_);
    const DrawTier& state = player().mall.examination.at(static_cast<std::size_t>(tier_ - firstTier));
    // With a cooling time of 100 seconds and a last draw 40 seconds ago, 60 remain. Zero still
    // counts as waiting, so the draw turns free once the value is negative.
    const Seconds remaining = rule.coolingTime - (game_.serverNow() - state.time1);
    // Tiers other than the first have no daily limit, so the wait alone decides.
    if (tier_ != firstTier) {
        isTimer_ = remaining >= 0;
        return timerText_->setText(isTimer_ ? formatTime(remaining) + text(draw_texts::untilFree)
                                            : text(draw_texts::freeNow));
    }
    const int left = rule.freeTimes - state.timesDay;
    noTimes_ = noTimes_ || left <= 0;
    // With no free draws left today the countdown is pointless, and the text shows the count
    // instead, such as 0/5 when the rule gives five.
    isTimer_ = left > 0 && remaining >= 0;
    timerText_->setText(isTimer_ ? formatTime(remaining) + text(draw_texts::untilDailyFree)
                                 : fmt::format("{}{}/{}", text(draw_texts::freeToday), left, rule.freeTimes));
}

void TierPanel::showGuarantee(const GuaranteeTexts& texts) {
    // A chance of zero leaves the full count and gets the fresh text. One left means that the next
    // draw is the guaranteed one, and anything else puts the number between lead and tail.
    const int left = guaranteedDraw - player().chance;
    if (left == guaranteedDraw) return guarantee_->setText(text(texts.fresh));
    if (left == 1) return guarantee_->setText(text(texts.now));
    guarantee_->setText(text(texts.lead) + std::to_string(left) + text(texts.tail));
}

}  // namespace palace::promotion
