/*
 * Supplies the pieces that the promotion tabs share: the notice for an empty tab, the scrolling
 * list and the plate behind a row.
 */
#include "screens/recharge/promotions/tab_pieces.h"

#include "screens/recharge/promotions/texts.h"
#include "ui/common/palette.h"

namespace palace::promotions {

namespace {

constexpr Point emptyAt{240, 415};
constexpr TextStyle emptyStyle{.size = 27, .color = color::silver, .bold = true};
constexpr double listTop = 160;
constexpr double listBottomPadding = 20;
// The plate is centred at y 65 and 130 high, so it fills a row from 0 to 130; rows set 146 apart
// keep a gap of 16.
constexpr Point plateAt{240, 65};
constexpr Size plateSize{440, 130};

}  // namespace

void addEmptyState(Game& game, Group& parent) {
    parent.addImage("image/common/nullBg.png", emptyAt);
    parent.addText(game.gString[texts::noEvent], emptyStyle, emptyAt);
}

// The caller chooses only the height, as the top is fixed at 160: a height of 560 ends the list at
// 720.
Handle<ScrollView> addTabList(Group& parent, double height) {
    return parent.add<ScrollView>(ScrollViewOptions{
        .area = {0, listTop, screenW, height}, .horizontalScrollDisabled = true, .bottomPadding = listBottomPadding});
}

void addRowPlate(Group& row) {
    row.addImage("image/smallBackGround/1.png", plateSize, plateAt);
}

}  // namespace palace::promotions
