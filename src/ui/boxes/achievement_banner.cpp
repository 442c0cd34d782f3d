#include "ui/boxes/achievement_banner.h"

#include "ui/animations.h"
#include "ui/common/palette.h"
#include "ui/controls.h"
#include "ui/view.h"

namespace palace {

namespace {

constexpr TextId achievementReached{"globalFunction", 1};
constexpr double iconSide = 66;
constexpr double hiddenY = -70;

}  // namespace

void openAchievementBanner(Game& game, const std::string& title) {
    const auto toast = topLayer(game).addGroup();
    addBlocker(*toast);

    const auto banner = toast->addGroup({270, hiddenY, ReferencePoint::TopCenter});
    banner->addImage("image/strength/achieve/other/bag.png", {iconSide, iconSide}, {0, 0});
    banner->addImage("image/strength/achieve/backGround/award.png", {iconSide / 2, 0, ReferencePoint::CenterLeft});
    const auto label = banner->addText(game.gString[achievementReached],
                                       {.size = 25, .color = color::parchment, .bold = true}, {110, 0});
    banner->addText(title, {.size = 25, .color = color::lime, .bold = true},
                    {label->bounds().right() + 20, 0, ReferencePoint::CenterLeft});

    animations::playSteps(*banner, {{.time = 600ms, .y = 0}, {.time = 500ms, .delay = 1000ms, .y = hiddenY}},
                          [toast] { toast->remove(); });
}

}  // namespace palace
