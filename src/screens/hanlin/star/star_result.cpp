#include "screens/hanlin/star/star_result.h"

#include "rules/hanlin/talents.h"
#include "screens/hanlin/hall.h"
#include "ui/animations.h"
#include "ui/cards/card.h"
#include "ui/common/palette.h"
#include "ui/common/text_runs.h"

namespace palace::hanlin {

namespace {

void addTalent(const Tables& tables, Group& panel, const Minister& minister) {
    const auto talents = describedTalents(tables.minister.at(minister.id));
    const bool strengthens = minister.totalStar() == 4;
    panel.addText(strengthens ? "天賦增強:" : "解鎖新天賦:", {.size = 26, .color = color::umber, .bold = true},
                  {-150, 166, ReferencePoint::CenterLeft});
    if (strengthens) {
        addRuns(panel,
                {{nameOf(tables.mTalents, talents[0].talentId), color::slate},
                 {"強化成", color::umber},
                 {nameOf(tables.mTalents, talents[1].talentId), color::slate}},
                {-150, 198}, {.size = 26});
    } else if (const TalentRow* const talent = tables.mTalents.find(talents.back().talentId)) {
        panel.addText(talent->name + " : " + talent->effects.front(), {.color = color::slate, .wrapWidth = 300},
                      {-150, 184, ReferencePoint::TopLeft});
    }
}

Transition scaleTo(double scale, Millis time) {
    return {.time = time, .xScale = scale, .yScale = scale};
}

}  // namespace

void promoteStarResult(Game& game, Group& parent, const Minister& minister, Callback onClosed) {
    Group& overlay = *parent.addGroup();
    Box& veil = *addBlocker(overlay, 178);

    Group& panel = *overlay.addGroup(screenCenter);
    panel.addImage("image/hanlin/training/starScroll.png");
    panel.addImage("image/hanlin/training/starResultTitle.png", {0, -256});
    newHead(game, panel,
            {.typeID = AwardType::Minister,
             .sizeID = CardSize::Large,
             .setID = minister.id,
             .addedStarlv = minister.breakStarLevel},
            {0, -56});
    panel.addText(nameOf(game.gSetting.minister, minister.id), {.size = 32, .color = color::umber, .bold = true},
                  {0, 130});
    addTalent(game.gSetting, panel, minister);

    panel.setScale(0.5);
    animations::playSteps(panel, {scaleTo(1.2, 300ms), scaleTo(0.8, 200ms), scaleTo(1, 100ms)},
                          [&overlay, &veil, onClosed] {
                              veil.onTap([&overlay, onClosed] {
                                  overlay.remove();
                                  onClosed();
                              });
                          });
}

}  // namespace palace::hanlin
