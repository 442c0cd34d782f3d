#pragma once

#include <string>
#include <string_view>

#include "platform/display/group.h"
#include "rules/ids.h"

// Numbers drawn with a picture for each character, which is `prefix` + character + ".png".
namespace palace {

class Game;

/// The pictures side by side from the group's origin, `gap` apart.
Handle<Group> newImgNum(Group& parent, std::string_view value, std::string_view prefix, double gap = -5);

/// At most ten digits, centred `step` apart, the first one step right of `start`.
Handle<Group> changeScoreToImage(Group& parent, Amount value, Point start, std::string_view prefix, double step = 20);

struct DigitRowOptions {
    double spacing = 15;
    double scale = 1;
    Point start;  ///< the first picture's left centre
};

/// Digits, "x" and "+" in the court's golden figures.
Handle<Group> numberUsingImage(Group& parent, std::string_view text, const DigitRowOptions& options = {});

/// An icon and "+gain" that float up from the left centre `start` and fade, above every screen.
Handle<Group> animation2(Game& game, const std::string& icon, Amount gain, Point start);

}  // namespace palace
