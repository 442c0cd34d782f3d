/*
 * Builds a box that shows the diplomacy item, how many are owned and a button to use one. With
 * none owned the button is grey and merely explains itself. Otherwise a tap checks the points
 * against their maximum, asks the harbor action to use an item, and on success reports it, tells
 * the caller and closes the box.
 */
#include "screens/social/civilization/diplomacy_box.h"

#include <fmt/format.h>

#include "screens/harbor/harbor_actions.h"
#include "screens/social/civilization/texts.h"
#include "ui/boxes/modal_box.h"
#include "ui/boxes/toast.h"
#include "ui/common/palette.h"
#include "ui/common/text_runs.h"

namespace palace::civilization {

namespace {

constexpr double boxHeight = 270;
// Panel, icon and detail text share this height; the name stands 34 above it and the owned count
// 33 below.
constexpr double panelY = 384;
constexpr Point panel{240, panelY};
constexpr Size panelSize{370, 124};
constexpr Point icon{116, panelY};
constexpr Size iconSize{95, 90};
constexpr double textX = 175;
constexpr Place nameAt{textX, 350, ReferencePoint::CenterLeft};
constexpr Place detailAt{textX, panelY, ReferencePoint::CenterLeft};
constexpr Point ownedAt{textX, 417};
constexpr Point useButton{240, 484};
constexpr TextStyle detailStyle{.size = 24, .color = color::apricot, .wrapWidth = 240};
constexpr FigureStyle ownedStyle{{.size = 25, .color = color::apricot}, {.size = 25, .color = color::willow}};

}  // namespace

// The count is read once, as the box is built. It needs no refresh, because a successful use
// closes the box.
void showDiplomacyBox(Game& game, Group& parent, Callback onUsed) {
    const TreasureRow& row = game.gSetting.treasure.at(item::diplomacy);
    const Amount owned = game.rt.data.treasure.count(item::diplomacy);
    const auto box = getBoxInfo(game, parent, {.heightCount = boxHeight});
    box->addText(game.gString[texts::itemHeading], styles::title, box->frame().titlePosition());
    box->addImage("image/smallBackGround/1.png", panelSize, panel);
    box->addImage(fmt::format("image/treasure/prop/{}.png", item::diplomacy), iconSize, icon);
    box->addText(row.title, styles::title, nameAt);
    box->addText(row.detail3, detailStyle, detailAt);
    addFigure(*box, game.gString[texts::itemsOwned], owned, ownedAt, ownedStyle);

    if (owned <= 0) {
        addButton(game, *box, ButtonImages::still("image/common/other/grayShiyong.png"), useButton,
                  [&game, &row] { prompt(game, row.title + game.gString[texts::noItem]); });
        return;
    }
    // The box is removed last, after the caller has redrawn its points.
    const auto used = [&game, box, onUsed = std::move(onUsed)] {
        prompt(game, game.gString[texts::pointsAdded]);
        onUsed();
        box->remove();
    };
    addButton(game, *box, ButtonImages::withOver("image/prince/button/shiyong.png"), useButton, [&game, box, used] {
        // The points are read at the tap, not when the box was built, so the check against the
        // maximum uses their present value. At the maximum no item is spent and the box stays
        // open.
        const PlayerState& player = game.rt.data;
        if (player.king.diplomacy >= player.MaxDiplomacy) return prompt(game, game.gString[texts::pointsAreFull]);
        harbor::useDiplomacyItem(game, box->whileShown(used));
    });
}

}  // namespace palace::civilization
