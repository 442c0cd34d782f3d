#pragma once

#include "ui/view.h"

namespace palace::fightScene {

/// Shows the battle speed, and changes it at a tap. Making one brings the stored speed within what the player may use.
class SpeedBadge : public View {
public:
    SpeedBadge(Parent parent, Game& game);

private:
    [[nodiscard]] int topSpeed() const;
    void onTapped();
    void setSpeed(int speed);

    Handle<Image> badge_;
};

}  // namespace palace::fightScene
