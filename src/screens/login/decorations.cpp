#include "screens/login/decorations.h"

#include <fmt/format.h>

#include "core/route_data.h"
#include "ui/common/palette.h"

namespace palace::login {

void maybeDropFlower(Group& parent, Random& random) {
    constexpr int chancePercent = 4;
    if (random.roll(100) > chancePercent) return;

    const std::string image = fmt::format("image/harem/others/flower/{}.png", random.roll(5));
    const auto flower = parent.addImage(image, {random.between(180, 540), -20});
    flower->setScale(0.6);
    flower->animate(
        {.time = Millis{random.between(3500, 4500)}, .x = random.between(-60, 240), .y = 810, .onComplete = [flower] {
             flower.remove();
         }});
}

Color serverStateColor(int state) {
    constexpr int crowdedState = 3;
    if (state == ServerEntry::closedState) return color::ash;
    return state == crowdedState ? color::tangerine : color::spring;
}

}  // namespace palace::login
