#pragma once

#include <string>

#include "ui/common/palette.h"
#include "ui/common/text_runs.h"
#include "ui/view.h"

namespace palace::harem {

struct RankColors {
    Color label;
    Color value;
    Color effects;
};

/// Writes out what a rank brings. Each line is placed by its left end and its vertical middle.
class RankText : public View {
public:
    RankText(Parent parent, Game& game, int rank, RankColors colors);

    void addName(TextId label, Point start);
    void addSkill(TextId label, Point start);
    /// Wraps, and shrinks if it must, to stay inside `area`.
    void addEffects(const Rect& area);
    /// The label of the minister bonuses, and the three of them.
    void addBonuses(Point label, Point attack, Point defence, Point troops);
    void addChance(Point start);
    void addLine(const std::vector<TextRun>& runs, Point start);

private:
    void addLabelled(TextId label, const std::string& value, Point start);

    const ConcubineTitleRow& rank_;
    const BeautySkillRow* skill_;
    RankColors colors_;
};

/// For the dark panels.
inline constexpr RankColors lightRankColors{color::ivory, color::amber, color::willow};

}  // namespace palace::harem
