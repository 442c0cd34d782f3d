#pragma once

#include <optional>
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
    /// `labelGap` parts a line's first piece from the next.
    RankText(Parent parent, Game& game, int rank, RankColors colors, double labelGap = 10);

    void addName(TextId label, Point start);
    /// The skill's name follows its label, or stands at `nameX` when one is given.
    void addSkill(TextId label, Point start, std::optional<double> nameX = {});
    /// Its first line's middle at `start`; it wraps at `width`, and shrinks if it must to end above `bottom`.
    void addEffects(Point start, double width, double bottom);
    /// The label of the minister bonuses, and the three of them.
    void addBonuses(Point label, Point attack, Point defence, Point troops);
    void addChance(Point start);
    void addLine(const std::vector<TextRun>& runs, Point start);

private:
    void addLabelled(TextId label, const std::string& value, Point start, std::optional<double> valueX = {});

    const ConcubineTitleRow& rank_;
    const BeautySkillRow* skill_;
    RankColors colors_;
    double labelGap_;
};

/// For the dark panels.
inline constexpr RankColors lightRankColors{color::ivory, color::amber, color::willow};

}  // namespace palace::harem
