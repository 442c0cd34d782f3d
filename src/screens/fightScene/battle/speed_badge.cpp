/*
 * Draws the battle speed as a tappable badge and keeps it in the user's settings. Construction and
 * taps both go through `setSpeed`, which keeps picture and stored value in step.
 */
#include "screens/fightScene/battle/speed_badge.h"

#include <algorithm>

#include <fmt/format.h>

#include "help/steps.h"
#include "screens/fightScene/battle/texts.h"
#include "ui/boxes/toast.h"

namespace palace::fightScene {

namespace {

constexpr int commonTopSpeed = 2;
constexpr int vipTopSpeed = 3;
constexpr Point badgeAt{50, 770};
constexpr double badgeScale = 1.5;

std::string badgeImage(int speed) {
    return fmt::format("image/script/other/x{}.png", speed);
}

}  // namespace

SpeedBadge::SpeedBadge(Parent parent, Game& game) : View(parent, game) {
    badge_ = addImage(badgeImage(1), badgeAt);
    badge_->setScale(badgeScale);
    badge_->onTap([this] { onTapped(); });
    // A stored 3 drops to 2 for a player without VIP, and a stored 0 rises to 1.
    setSpeed(std::clamp(game.gConfigUser.data.jiasuNum, 1, topSpeed()));
}

int SpeedBadge::topSpeed() const {
    return player().cost.VIPlv >= 1 ? vipTopSpeed : commonTopSpeed;
}

void SpeedBadge::onTapped() {
    help::removeHelp(game_);
    // Steps 1, 2, 3 and back to 1. Without VIP, a tap at 2 gives 3, which is above the top speed,
    // so a notice appears and 2 stays.
    const int next = game_.gConfigUser.data.jiasuNum % vipTopSpeed + 1;
    if (next > topSpeed()) return prompt(game_, text(battle_texts::speedNeedsVip));
    setSpeed(next);
}

void SpeedBadge::setSpeed(int speed) {
    badge_->setImage(badgeImage(speed));
    // Saves only when the value has changed.
    if (std::exchange(game_.gConfigUser.data.jiasuNum, speed) != speed) game_.gConfigUser.save();
}

}  // namespace palace::fightScene
