#pragma once

#include <string>
#include <vector>

#include "core/game.h"

namespace palace {
struct ScienceNodeRow;
}

namespace palace::civilization {

/// A bonus as the screen shows it: whole, or to two places.
std::string figure(double value);

/// What a tap on a node says of its bonus, in one line or two.
std::vector<std::string> nodeToast(const Game& game, const ScienceNodeRow& node);

}  // namespace palace::civilization
