/*
 * Lays a veil and a scroll panel over the given parent, with the minister's card, name and newest
 * talent, and plays a short pop-in. The minister must already carry his new star, since the card
 * and the choice of talent text read it from him. He is read while the panel is built, and no
 * later callback holds him; `onClosed` runs after the tap has removed the overlay.
 */
#include "screens/hanlin/star/star_result.h"

#include "rules/hanlin/talents.h"
#include "screens/hanlin/hall.h"
#include "ui/animations.h"
#include "ui/cards/card.h"
#include "ui/common/palette.h"
#include "ui/common/text_runs.h"

namespace palace::hanlin {

namespace {

// From the scroll's centre
constexpr int dim = 178;
/// The panel swells from half its size, past its own, and settles.
constexpr double panelStartScale = 0.5;
constexpr double panelSwellScale = 1.2;
constexpr double panelShrinkScale = 0.8;
constexpr Point titleAt{0, -256};
constexpr Point card{0, -56};
constexpr Point nameAt{0, 130};
constexpr double talentX = -150;
constexpr double talentHeadingY = 166;
constexpr double talentLineY = 198;
constexpr double talentDetailY = 184;
constexpr double talentWidth = 300;
constexpr TextStyle nameStyle{.size = 32, .color = color::umber, .bold = true};
constexpr TextStyle headingStyle{.size = 26, .color = color::umber, .bold = true};
constexpr TextStyle lineStyle{.size = 26};
constexpr TextStyle detailStyle{.color = color::slate, .wrapWidth = talentWidth};

// The list of described talents must not be empty, and at a total of 4 it needs two entries, as
// the first and second are named there.
void addTalent(const Tables& tables, Group& panel, const Minister& minister) {
    const auto talents = describedTalents(tables.minister.at(minister.id));
    // The new star is already counted: going from 3 to 4 gives 4 and strengthens the first talent
    // into the second, while another total announces the last in the list.
    const bool strengthens = minister.totalStar() == 4;
    panel.addText(strengthens ? "天賦增強:" : "解鎖新天賦:", headingStyle,
                  {talentX, talentHeadingY, ReferencePoint::CenterLeft});
    if (strengthens) {
        addRuns(panel,
                {{nameOf(tables.mTalents, talents[0].talentId), color::slate},
                 {"強化成", color::umber},
                 {nameOf(tables.mTalents, talents[1].talentId), color::slate}},
                {talentX, talentLineY}, lineStyle);
    } else if (const TalentRow* const talent = tables.mTalents.find(talents.back().talentId)) {
        // An id without a row in the talent table leaves the heading alone.
        panel.addText(talent->name + " : " + talent->effects.front(), detailStyle,
                      {talentX, talentDetailY, ReferencePoint::TopLeft});
    }
}

Transition scaleTo(double scale, Millis time) {
    return {.time = time, .xScale = scale, .yScale = scale};
}

}  // namespace

void promoteStarResult(Game& game, Group& parent, const Minister& minister, Callback onClosed) {
    Group& overlay = *parent.addGroup();
    Box& veil = *addBlocker(overlay, dim);

    Group& panel = *overlay.addGroup(screenCenter);
    panel.addImage("image/hanlin/training/starScroll.png");
    panel.addImage("image/hanlin/training/starResultTitle.png", titleAt);
    newHead(game, panel,
            {.typeID = AwardType::Minister,
             .sizeID = CardSize::Large,
             .setID = minister.id,
             .addedStarlv = minister.breakStarLevel},
            card);
    panel.addText(nameOf(game.gSetting.minister, minister.id), nameStyle, nameAt);
    addTalent(game.gSetting, panel, minister);

    panel.setScale(panelStartScale);
    animations::playSteps(panel, {scaleTo(panelSwellScale, 300ms), scaleTo(panelShrinkScale, 200ms), scaleTo(1, 100ms)},
                          [&overlay, &veil, onClosed] {
                              // The veil gets its tap handler when the last step ends, so a tap
                              // during the 600 ms pop-in closes nothing.
                              veil.onTap([&overlay, onClosed] {
                                  overlay.remove();
                                  onClosed();
                              });
                          });
}

}  // namespace palace::hanlin
