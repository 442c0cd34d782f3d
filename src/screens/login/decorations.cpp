#include "screens/login/decorations.h"

#include <fmt/format.h>

#include "core/route_data.h"
#include "ui/common/palette.h"

namespace palace::login {

namespace {

// A flower starts above the screen, somewhere across it, and falls out at its foot, drifting sideways
constexpr int flowerStartLeast = 180;
constexpr int flowerStartMost = 540;
constexpr double flowerStartY = -20;
constexpr int flowerEndLeast = -60;
constexpr int flowerEndMost = 240;
constexpr double flowerEndY = 810;
constexpr double flowerScale = 0.6;

}  // namespace

void maybeDropFlower(Group& parent, Random& random) {
    constexpr int chancePercent = 4;
    if (random.roll(100) > chancePercent) return;

    const std::string image = fmt::format("image/harem/others/flower/{}.png", random.roll(5));
    const auto flower = parent.addImage(image, {random.between(flowerStartLeast, flowerStartMost), flowerStartY});
    flower->setScale(flowerScale);
    flower->animate({.time = Millis{random.between(3500, 4500)},
                     .x = random.between(flowerEndLeast, flowerEndMost),
                     .y = flowerEndY,
                     .onComplete = [flower] { flower.remove(); }});
}

Color serverStateColor(int state) {
    constexpr int crowdedState = 3;
    if (state == ServerEntry::closedState) return color::ash;
    return state == crowdedState ? color::tangerine : color::spring;
}

}  // namespace palace::login
