#pragma once

// What the offices' screens and boxes draw alike.

#include <span>

#include "screens/hanlin/hall.h"

namespace palace::hanlin {

/// Where the `index`-th figure of a grid two wide starts.
inline constexpr Size gridStep{160, 26};
constexpr Point gridCell(Point first, int index) {
    return {first.x + gridStep.width * (index % 2), first.y + gridStep.height * (index / 2)};
}
constexpr double gridHeight(int count) {
    return gridStep.height * ((count + 1) / 2);
}

struct BonusStyle {
    std::span<const TextId, allAttributes.size()> names;
    Color nameColor = color::apricot;
    Color valueColor = color::willow;
};
/// An office's bonuses in a grid. Returns its height.
double addBonuses(Game& game, Group& parent, const OfficeRow& office, Point first, const BonusStyle& style);

/// A skill's icon over its stars.
void addSkillIcon(Group& parent, const MinisterSkillRow& skill, Point center);

/// Wrapped paragraphs, one under another. Returns their height.
double addEffects(Group& parent, std::span<const std::string> effects, Point topLeft, double wrapWidth);

}  // namespace palace::hanlin
