/*
 * Shows a banner with an icon, a label and the achievement's title, which slides down into view
 * and back up. The banner and the touch blocker share one group on the top layer, so removing that
 * group at the end clears both.
 */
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
constexpr double bannerX = 270;
// From the banner's top centre
constexpr double labelX = 110;
constexpr double toTitle = 20;
constexpr TextStyle labelStyle{.size = 25, .color = color::parchment, .bold = true};
constexpr TextStyle titleStyle{.size = 25, .color = color::lime, .bold = true};

}  // namespace

void openAchievementBanner(Game& game, const std::string& title) {
    const auto toast = topLayer(game).addGroup();
    addBlocker(*toast);

    const auto banner = toast->addGroup({bannerX, hiddenY, ReferencePoint::TopCenter});
    banner->addImage("image/strength/achieve/other/bag.png", {iconSide, iconSide}, {0, 0});
    const auto strip =
        banner->addImage("image/strength/achieve/backGround/award.png", {iconSide / 2, 0, ReferencePoint::CenterLeft});
    // No higher than the icon, so that at its start the banner lies wholly above the screen
    strip->setHeight(iconSide);
    const auto label = banner->addText(game.gString[achievementReached], labelStyle, {labelX, 0});
    // Placed from the label's measured right edge, so the title keeps its distance of 20 whatever
    // the label's length.
    banner->addText(title, titleStyle, {label->bounds().right() + toTitle, 0, ReferencePoint::CenterLeft});

    // The banner takes 600ms down, rests 1000ms and takes 500ms up, so touches are blocked for 2.1
    // seconds.
    animations::playSteps(*banner, {{.time = 600ms, .y = 0}, {.time = 500ms, .delay = 1000ms, .y = hiddenY}},
                          [toast] { toast->remove(); });
}

}  // namespace palace
