/*
 * Lays another player's minister over a parent group as a read-only sheet. The frame and back
 * button sit on the overlay itself, while the sheet, figures and slots go on a shifted page within
 * it, so removing the overlay takes everything with it.
 */
#include "screens/hanlin/other_player_info.h"

#include "rules/hanlin/gear.h"
#include "screens/hanlin/hall.h"
#include "screens/hanlin/minister_sheet.h"
#include "screens/hanlin/texts.h"

namespace palace::hanlin {
namespace {

/// With no tabs above it, the page moves up into the middle of the frame.
constexpr Point pageShift{0, -25};

// The attribute names are matched by position, so their order is part of the data.
constexpr SheetTexts sheetTexts{
    .talentHeading = texts::otherTalentHeading,
    .noTalent = texts::otherNoTalent,
    .attributesHeading = texts::otherAttributesHeading,
    .attributes = {texts::otherAttack, texts::otherDefence, texts::otherTroops, texts::otherHit, texts::otherDodge,
                   texts::otherCritical, texts::otherCriticalResistance},
};

void addFigures(Game& game, Group& page, const MinisterStatInput& stats) {
    const auto [left, middle, right] = sheetFigures;
    addFigure(page, game.gString[texts::otherLevel], levelText(stats.lv, stats.breakThroughLv), left);
    addFigure(page, game.gString[texts::otherOffice], nameOf(game.gSetting.ministerOfficer, stats.position), middle);
    // The power is worked out here from the minister's stats and the game's tables.
    addFigure(page, game.gString[texts::otherPower], getMinisterAllAtt(game.gSetting, stats).power, right);
}

void addSlots(Game& game, Group& page, const OtherMinister& minister) {
    int kind = 0;
    for (const Goods& piece : minister.stats.equipment) {
        // Counted before use, so slots are numbered from 1. A piece with id 0 still takes its
        // number: ids 5, 0, 9 fill slots 1 and 3 and leave slot 2 empty.
        ++kind;
        piece.id != 0 ? addGoodsSlot(game, page, kind, piece) : addEmptySlot(page, kind);
    }
    minister.gemImage != 0 ? addGemSlot(game, page, minister.gemImage, minister.gemLevel)
                           : addEmptySlot(page, ministerGemSlot);
}

}  // namespace

Handle<Group> showOther_mInfo(Game& game, Group& parent, const OtherMinister& minister) {
    auto overlay = parent.addGroup();
    addHallFrame(*overlay, "image/hanlin/title/minister.png");
    // The handle is copied into the callback, which runs after this function has returned.
    addBackButton(game, *overlay, [overlay] { overlay.remove(); });

    const auto page = overlay->addGroup(pageShift);
    addMinisterSheet(game, *page, minister.stats, sheetTexts);
    addFigures(game, *page, minister.stats);
    addSlots(game, *page, minister);
    return overlay;
}

}  // namespace palace::hanlin
