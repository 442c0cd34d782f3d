/*
 * Two announcements of good news. A birth is handed to the shared gain presentation as a drawing
 * callback and button actions, while a new emperor's level gets a view of its own that reads the
 * player state and level table once, as it is built. The level must therefore be raised in the
 * player state before that view is made.
 */
#include "ui/popups/announcements.h"

#include "ui/cards/award_reveal.h"
#include "ui/common/palette.h"
#include "ui/router/router.h"
#include "ui/scenes/harem_scenes.h"
#include "ui/touch_mask.h"
#include "ui/view.h"

namespace palace {

namespace {

constexpr TextId levelLabel{"func", 1};
constexpr TextId commandLabel{"func", 2};
constexpr TextId taxLabel{"func", 3};
constexpr TextId staminaLabel{"func", 4};

// The king's new level
constexpr int dim = 150;
constexpr Point panel{240, 370};
constexpr Point heading{240, 216.5};
constexpr Point closeButton{424, 218};
constexpr Point okButton{240, 440};
constexpr double firstRowY = 280;
constexpr double rowStep = 36;
constexpr double plateX = 210;
constexpr double labelEnd = 200;
constexpr double valueX = 220;
/// The arrow overlaps the plate's right end.
constexpr double arrowOverlap = 30;
constexpr TextStyle labelStyle{.size = 28, .color = color::ivory};
constexpr TextStyle valueStyle{.size = 28, .color = color::willow};
// A child is born
constexpr Point childTitle{240, 190};

class KingUpgradeView : public View {
public:
    KingUpgradeView(Parent parent, Game& game, const Callback& listener) : View(parent, game) {
        addBlocker(*this, dim);
        addImage("image/strength/king/upbg.png", panel);
        addImage("image/strength/king/uplvtext.png", heading);

        // The levy's cap is the reached level's, the one that the next levy rolls under; the stamina is the left
        // level's, the one that leaving it gave.
        const int level = player().king.level;
        const KingLevelRow& reached = tables().kingLv.atOrLast(level);
        const KingLevelRow& left = tables().kingLv.atOrLast(level - 1);
        addRow(levelLabel, level, true);
        // The level and tax rows show the arrow without a comparison and the stamina row never
        // does. This row compares the two levels, so a command that stays at 5 gets no arrow and
        // one that goes from 5 to 6 does.
        addRow(commandLabel, reached.command, reached.command > left.command);
        addRow(taxLabel, reached.taxation.max, true);
        addRow(staminaLabel, left.energyUp, false);

        // Both buttons share this handler. Touches are masked before the listener runs, so
        // whatever the listener opens does not take a hasty second tap during the first 200 ms.
        const auto close = [this, listener] {
            remove();
            maskTouchesFor(game_, 200ms);
            if (listener) listener();
        };
        addButton(game, *this, ButtonImages::withOver("image/prompt/close.png"), closeButton, close);
        addButton(game, *this, ButtonImages::withOver("image/prompt/confirm.png"), okButton, close);
    }

private:
    // Draws one row at the current height and moves that height down, so the order of the calls is
    // the order on the screen: 280, 316, 352 and 388.
    void addRow(TextId label, int value, bool hasArrow) {
        const auto plate = addImage("image/strength/king/textbg.png", {plateX, rowY_, ReferencePoint::CenterLeft});
        if (hasArrow) {
            const auto arrow = addImage("image/strength/king/up.png", {0, rowY_, ReferencePoint::CenterLeft});
            // The arrow's width is known once it has been added, so it starts at x 0 and is moved
            // here. With the plate's right end at 400, an arrow 20 wide has its left edge at 400 +
            // 10 - 30 = 380.
            arrow->setX(plate->bounds().right() + arrow->width() / 2 - arrowOverlap);
        }
        // The label ends at 200 and the value starts at 220, so the gap between them stays the
        // same however long either text is.
        addText(text(label), labelStyle, {labelEnd, rowY_, ReferencePoint::CenterRight});
        addText(std::to_string(value), valueStyle, {valueX, rowY_, ReferencePoint::CenterLeft});
        rowY_ += rowStep;
    }

    double rowY_ = firstRowY;
};

}  // namespace

void giveChildView(Game& game, Sex sex, Callback onClose, bool spin) {
    // The sex picks the title picture alone; the baby picture is the same for both. It is captured
    // by value because the drawing may run after this function has returned.
    const auto draw = [sex](Group& content) {
        content.addImage(
            sex == Sex::Son ? "image/harem/others/title/getPrince.png" : "image/harem/others/title/getPrincess.png",
            childTitle);
        content.addImage("image/prince/bigBaby.png", screenCenter);
    };
    presentGain(game, {.draw = draw,
                       .button = "image/common/button/chakan.png",
                       .spin = spin,
                       .onPressed = [&game] { goInto(game, way::nursery); },
                       .onClose = std::move(onClose)});
}

Handle<Group> showKingUpgrade(Game& game, Group& parent, Callback listener) {
    return parent.add<KingUpgradeView>(game, listener);
}

}  // namespace palace
