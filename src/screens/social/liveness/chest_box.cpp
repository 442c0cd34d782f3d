/*
 * Shows what score a chest asks for and, below that, its gold and its silver. Everything is built
 * in the constructor from the chest passed in, and the box keeps no copy of it.
 */
#include "screens/social/liveness/chest_box.h"

#include <fmt/format.h>

#include "screens/social/liveness/texts.h"
#include "ui/common/palette.h"

namespace palace::liveness {

namespace {

constexpr double boxHeight = 270;
// From the top of the frame, below the inner panel's edge; the awards a column centred under the line above
constexpr double toNeedLine = 68;
constexpr double toGoldLine = 140;
constexpr double toSilverLine = 210;
constexpr double iconX = 178;
constexpr double iconScale = 0.6;
constexpr double amountX = 228;
constexpr TextStyle needStyle{.size = 25, .color = color::apricot, .bold = true};
constexpr TextStyle amountStyle{.size = 27, .color = color::amber, .bold = true};

}  // namespace

ChestBox::ChestBox(Parent parent, Game& game, const LivenessChest& chest)
    : ModalBox(parent, game, {.heightCount = boxHeight}) {
    const Rect area = frame().area();
    const double middle = area.x + area.width / 2;
    // A chest that needs 60 shows the first text, then 60, then the closing text.
    addText(fmt::format("{}{}{}", text(texts::chestNeeds), chest.scoreNeeded, text(texts::chestNeedsEnd)), needStyle,
            {middle, area.y + toNeedLine});
    // Heights count from the frame's top, while `iconX` and `amountX` are used as they stand:
    // moving the frame sideways would not carry the awards along.
    const auto addAward = [&](const char* icon, TextId label, Amount amount, double y) {
        addImage(icon, {iconX, area.y + y})->setScale(iconScale);
        addText(text(label) + std::to_string(amount), amountStyle, {amountX, area.y + y, ReferencePoint::CenterLeft});
    };
    addAward("image/common/awardGold.png", texts::gold, chest.gold, toGoldLine);
    addAward("image/common/money.png", texts::silver, chest.silver, toSilverLine);
}

}  // namespace palace::liveness
