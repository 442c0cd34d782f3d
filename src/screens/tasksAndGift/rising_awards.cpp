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

void rise(Game& game, Group& parent, const AwardCard& award) {
    const auto card = parent.addGroup({150, 450});
    card->addImage("image/smallBackGround/mask.png", {300, 64}, {70, 0});
    addRewardIcon(game, *card, award, 60, {});
    card->addText(fmt::format(" x{}", award.count), {.size = 34, .color = color::lemon, .bold = true},
                  {30, 0, ReferencePoint::CenterLeft});
    card->animate({.time = 1000ms, .y = card->y() - 200, .alpha = 0.3, .onComplete = [card] { card.remove(); }});
}

}  // namespace

void showClaimAwards(Game& game, Group& parent, const std::vector<AwardCard>& awards) {
    Millis delay = 0ms;
    std::optional<Millis> experienceShown;
    for (const AwardCard& award : awards) {
        if (award.type == AwardType::Gold && &award != &awards.front()) continue;
        parent.after(delay, [&game, &parent, award] { rise(game, parent, award); });
        if (award.type == AwardType::KingExperience && !experienceShown) experienceShown = delay;
        if (award.kingLevelledUp) parent.after(delay + settleTime, [&game, &parent] { showKingUpgrade(game, parent); });
        delay += cardInterval;
    }
    if (!awards.empty()) maskTouchesFor(game, experienceShown.value_or(delay - cardInterval) + settleTime);
}

}  // namespace palace::tasks
