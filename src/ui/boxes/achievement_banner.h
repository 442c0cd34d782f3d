#pragma once

#include <string>

namespace palace {

class Game;

/// Slides the news of a reached achievement stage in from the top, and out again. It takes every touch meanwhile.
void openAchievementBanner(Game& game, const std::string& title);

}  // namespace palace
