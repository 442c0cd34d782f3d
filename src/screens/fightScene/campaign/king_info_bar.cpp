/*
 * Draws the king's level, funds and gauges in one of three layouts, chosen by `kind_` for the
 * bar's whole life. `refresh` clears the view and builds it again from the player's current state,
 * so it must be called after that state changes. Texts and gauges are chained from left to right:
 * `addRuns` gives the x where a line ends, and the next piece starts from there.
 */
#include "screens/fightScene/campaign/king_info_bar.h"

#include "screens/fightScene/campaign/pieces.h"
#include "screens/fightScene/campaign/texts.h"
#include "ui/common/palette.h"

namespace palace::campaign {

namespace {

constexpr const char* goldIcon = "image/common/bigGold.png";
constexpr const char* silverIcon = "image/common/bigMoney.png";

// Two lines of figures under the header, in a left column and a right one
constexpr double leftX = 44;
constexpr double gaugeX = 236;
constexpr double fundsX = 316;
constexpr double upperY = 110;
constexpr double lowerY = 136;
constexpr Point header{240, 42};
/// The stronghold list's funds sit lower, and wider apart.
constexpr double listUpperY = 122;
constexpr double listLowerY = 150;
constexpr double toAmount = 36;
constexpr double percentGap = 8;
constexpr double toGauge = 6;
constexpr TextStyle lineStyle{.size = 26};
constexpr TextStyle percentStyle{.size = 24};
// A gauge, from the end of its label
constexpr Size gaugeTrack{156, 16};
constexpr double gaugeFill = 153;
/// The sweep list's gauge is a unit taller and its fill a unit shorter.
constexpr Size sweepGaugeTrack{156, 17};
constexpr double sweepGaugeFill = 152;
constexpr double gaugeFillHeight = 13;

// Gives 0.25 for 30 of 120. A whole of 0 counts as 1, which avoids a division by zero, and the
// result is held between 0.001 and 1, so a gauge is never scaled to nothing or beyond its track.
double shownRatio(Amount part, Amount whole) {
    return std::clamp(static_cast<double>(part) / static_cast<double>(std::max<Amount>(whole, 1)), 0.001, 1.0);
}

}  // namespace

KingInfoBar::KingInfoBar(Parent parent, Game& game, Kind kind) : View(parent, game), kind_(kind) {
    refresh();
}

void KingInfoBar::refresh() {
    // Removes the old pieces first, or each refresh would draw over the last one.
    clear();
    switch (kind_) {
        case Kind::Map:
            addImage("image/fightScene/fight.png", header);
            addLevel({leftX, upperY});
            addFunds(goldIcon, player().cost.gold, {leftX, lowerY});
            addGauge(texts::experience, BarColor::Yellow, experienceRatio(), {gaugeX, upperY});
            addGauge(texts::stamina, BarColor::Green, staminaRatio(), {gaugeX, lowerY});
            break;
        case Kind::StrongholdList:
            addFunds(silverIcon, player().king.silver, {fundsX, listUpperY});
            addFunds(goldIcon, player().cost.gold, {fundsX, listLowerY});
            break;
        case Kind::SweepList:
            // The cast cuts the fraction off, so 0.459 reads 45. An empty gauge's 0.001 reads 0.
            // This local is allowed without braces because its case is the last; a label after it
            // would jump past its initialisation and not compile.
            const std::string percent = "( " + std::to_string(static_cast<int>(experienceRatio() * 100)) + " %)";
            // `addLevel` returns where the level ends, and the percentage follows 8 units later,
            // however many digits the level has.
            addRuns(*this, {{percent, color::willow, percentGap}}, {addLevel({leftX, upperY}), upperY}, percentStyle);
            addGauge(texts::stamina, BarColor::Green, staminaRatio(), {leftX, lowerY});
            addFunds(silverIcon, player().king.silver, {fundsX, upperY});
            addFunds(goldIcon, player().cost.gold, {fundsX, lowerY});
            break;
    }
}

void KingInfoBar::addFunds(const char* icon, Amount amount, Point start) {
    addImage(icon, {start, ReferencePoint::CenterLeft});
    addRuns(*this, {{std::to_string(amount), color::apricot}}, {start.x + toAmount, start.y}, lineStyle);
}

double KingInfoBar::addLevel(Point start) {
    return addRuns(*this, {{text(texts::level), color::amber}, {std::to_string(player().king.level), color::apricot}},
                   start, lineStyle);
}

void KingInfoBar::addGauge(TextId label, BarColor color, double ratio, Point start) {
    // The track starts 6 units after the label, so its position depends on how long the label's
    // text is.
    const double x = addRuns(*this, {{text(label), color::amber}}, start, lineStyle) + toGauge;
    const bool isSweep = kind_ == Kind::SweepList;
    const Size track = isSweep ? sweepGaugeTrack : gaugeTrack;
    const double fill = isSweep ? sweepGaugeFill : gaugeFill;
    create_progressBar_bg(*this, {.x = x, .y = start.y, .width = track.width, .height = track.height});
    create_progressBar(*this, {.color = color,
                               .x = x + (track.width - fill) / 2,
                               .y = start.y,
                               .width = fill,
                               .height = gaugeFillHeight,
                               .xScale = ratio});
}

double KingInfoBar::staminaRatio() const {
    // A level beyond the table uses its last row.
    return shownRatio(player().king.stamina, tables().kingLv.atOrLast(player().king.level).energyMax);
}

// The table's figures add up from level to level, so a level's need is the difference of two rows.
// At level 5 the king's experience is measured against row 6 less row 5.
double KingInfoBar::experienceRatio() const {
    const auto& levels = tables().kingLv;
    // At the last level there is no next row, so the step that led to it is used again.
    const int next = std::min(player().king.level + 1, levels.lastId());
    return shownRatio(player().king.experience,
                      levels.atOrLast(next).experience - levels.atOrLast(next - 1).experience);
}

}  // namespace palace::campaign
