#pragma once

// The parts of a minister's page, for the player's ministers and for another player's.

#include <array>

#include "core/texts.h"
#include "platform/display/group.h"
#include "rules/stat_input.h"

namespace palace {
class Game;
}

namespace palace::hanlin {

struct SheetTexts {
    TextId talentHeading;
    TextId noTalent;
    TextId attributesHeading;
    std::array<TextId, allAttributes.size()> attributes;  ///< in the order of `allAttributes`
};

/// The name, the large card, the talent and the attributes.
void addMinisterSheet(Game& game, Group& parent, const MinisterStatInput& minister, const SheetTexts& labels);

/// Where the three figures under the card start, from the left.
inline constexpr std::array<Point, 3> sheetFigures{{{34, 467}, {160, 467}, {326, 467}}};

// The four slots beside the card.
Handle<Group> addGoodsSlot(Game& game, Group& parent, int kind, const Goods& piece);
Handle<Group> addGemSlot(Game& game, Group& parent, int imgId, int level);
Handle<Group> addEmptySlot(Group& parent, int slot);

}  // namespace palace::hanlin
