/*
 * Schedules one rising card per award, 300 ms apart, on the parent group's timers, and masks
 * touches for a span worked out from the same delays. Each card is its own group, which moves up
 * 200 while fading and removes itself when the animation completes.
 */
#include "screens/tasksAndGift/rising_awards.h"

#include <fmt/format.h>

#include "screens/tasksAndGift/task_rows.h"
#include "ui/common/palette.h"
#include "ui/popups/announcements.h"
#include "ui/touch_mask.h"

namespace palace::tasks {

namespace {

constexpr Millis cardInterval = 300ms;
constexpr Millis settleTime = 400ms;
// An award that rises and fades, from its card's left
constexpr Point riseFrom{150, 450};
constexpr double riseBy = 200;
constexpr double fadedAlpha = 0.3;
constexpr Size maskSize{300, 64};
constexpr Point maskCenter{70, 0};
constexpr double iconWidth = 60;
constexpr Place countAt{30, 0, ReferencePoint::CenterLeft};
constexpr TextStyle countStyle{.size = 34, .color = color::lemon, .bold = true};

void rise(Game& game, Group& parent, const AwardCard& award) {
    const auto card = parent.addGroup(riseFrom);
    card->addImage("image/smallBackGround/mask.png", maskSize, maskCenter);
    addRewardIcon(game, *card, award, iconWidth, {});
    card->addText(fmt::format(" x{}", award.count), countStyle, countAt);
    card->animate(
        {.time = 1000ms, .y = card->y() - riseBy, .alpha = fadedAlpha, .onComplete = [card] { card.remove(); }});
}

}  // namespace

void showClaimAwards(Game& game, Group& parent, const std::vector<AwardCard>& awards) {
    Millis delay = 0ms;
    std::optional<Millis> experienceShown;
    for (const AwardCard& award : awards) {
        // Gold is shown only as the first award, which is told by its address. A skipped one uses
        // no time slot, because the delay grows at the loop's end.
        if (award.type == AwardType::Gold && &award != &awards.front()) continue;
        parent.after(delay, [&game, &parent, award] { rise(game, parent, award); });
        if (award.type == AwardType::KingExperience && !experienceShown) experienceShown = delay;
        if (award.kingLevelledUp) parent.after(delay + settleTime, [&game, &parent] { showKingUpgrade(game, parent); });
        delay += cardInterval;
    }
    // Three shown awards start at 0, 300 and 600 ms, so the mask lasts 600 + 400 = 1000 ms. With
    // king experience second, it lasts 300 + 400 = 700 ms.
    if (!awards.empty()) maskTouchesFor(game, experienceShown.value_or(delay - cardInterval) + settleTime);
}

}  // namespace palace::tasks
