#pragma once

#include <array>

#include "ui/controls.h"

namespace palace::fightScene {

/// A way to grow stronger after a lost fight: its button, and where it leads.
struct LossWay {
    const char* image;
    void (*goTo)(Game& game);
};

/// The defeat's banner with its three ways in a column. Each stops the battle's sounds and leads on.
void addLossWays(Game& game, Group& parent, const std::array<LossWay, 3>& ways);

}  // namespace palace::fightScene
