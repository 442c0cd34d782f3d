/*
 * Draws the pieces shared by the office screens: a grid of bonuses, a skill icon with stars, and
 * stacked paragraphs. The two functions that return a height let the caller place what follows.
 */
#include "screens/hanlin/offices/office_pieces.h"

#include <fmt/format.h>

#include "ui/common/text_runs.h"
#include "ui/pieces/ornaments.h"

namespace palace::hanlin {

namespace {

constexpr TextStyle bonusStyle{.size = 24};
/// A skill's stars, from its icon's centre
constexpr Point toSkillStars{-44, 40};
constexpr TextStyle effectStyle{.size = 22, .color = color::parchment};

}  // namespace

double addBonuses(Game& game, Group& parent, const OfficeRow& office, Point first, const BonusStyle& style) {
    int count = 0;
    for (std::size_t i = 0; i < allAttributes.size(); ++i) {
        // The basic attributes come first in allAttributes and are stored as percentages where 100
        // means no change: 115 is shown as +15%. The rest are plain amounts, so 20 is shown as
        // +20.
        const bool isPercentage = i < basicAttributes.size();
        const double bonus = office.att[allAttributes.at(i)] - (isPercentage ? 100 : 0);
        // Skipped before count advances, so attributes without a bonus leave no gaps in the grid.
        if (bonus == 0) continue;
        addRuns(parent,
                {{game.gString[style.names[i]], style.nameColor},
                 {fmt::format(" {:+g}{}", bonus, isPercentage ? "%" : ""), style.valueColor}},
                gridCell(first, count++), bonusStyle);
    }
    return gridHeight(count);
}

void addSkillIcon(Group& parent, const MinisterSkillRow& skill, Point center) {
    parent.addImage(fmt::format("image/hanlin/skill/{}.png", skill.imgId), center);
    createStarGroup(parent, {.starLevel = skill.lv})->setPosition(center + toSkillStars);
}

double addEffects(Group& parent, std::span<const std::string> effects, Point topLeft, double wrapWidth) {
    TextStyle style = effectStyle;
    style.wrapWidth = wrapWidth;
    double height = 0;
    for (const std::string& effect : effects) {
        // The height so far is the next paragraph's offset, so wrapped lines push later paragraphs
        // down.
        height += parent.addText(effect, style, {topLeft.x, topLeft.y + height, ReferencePoint::TopLeft})->height();
    }
    return height;
}

}  // namespace palace::hanlin
