#pragma once

#include <string>
#include <vector>

namespace palace {

class Game;

enum class ToastMode {
    Blocking,  ///< no touch reaches the screen while it stands
    CanTouch,
};

/// Shows a short message above every screen for 1.2 seconds.
void prompt(Game& game, const std::string& text, ToastMode mode = ToastMode::Blocking);
/// The same with several lines.
void promptLines(Game& game, const std::vector<std::string>& lines, ToastMode mode = ToastMode::Blocking);

}  // namespace palace
