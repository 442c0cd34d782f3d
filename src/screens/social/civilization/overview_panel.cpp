/*
 * Fills a full-screen box with the summed bonuses above a scrolling grid of tiers. The constructor
 * does all the building: addTotals writes the attributes and effects in two columns, and addTiers
 * lays out a cell for each tier in the tables, opened or not. Nothing is refreshed afterwards, so
 * the panel shows the state at the moment it was opened. Picking an opened tier calls onPick, and
 * closing the panel is then left to the caller.
 */
#include "screens/social/civilization/overview_panel.h"

#include <fmt/format.h>

#include "platform/widgets/scroll_view.h"
#include "rules/civilization/civilization.h"
#include "rules/civilization/civilization_tables.h"
#include "rules/science.h"
#include "screens/social/civilization/node_texts.h"
#include "screens/social/civilization/texts.h"
#include "ui/common/palette.h"
#include "ui/controls.h"

namespace palace::civilization {

namespace {

constexpr Point closeButton{440, 42};
// The totals, in two columns
constexpr double leftColumn = 64;
// The seven attributes split three and four between the columns, the five effects two and three.
constexpr double rightColumn = 270;
constexpr double attributesY = 142;
constexpr double effectsY = 338;
constexpr double rowStep = 38;
constexpr TextStyle totalStyle{.size = 27, .color = color::apricot};
// The tiers
constexpr Rect gridArea{0, 460, screenW, 310};
constexpr int tiersAcross = 4;
constexpr double firstCellX = 75;
constexpr double cellStep = 110;
constexpr double shelfStep = 150;
// Within a cell, from its top centre
constexpr Point stateButton{0, 52};
constexpr Point namePlate{0, 112};
constexpr Point badge{24, 84};
constexpr TextStyle nameStyle{.size = 22, .color = color::amber, .bold = true};
constexpr TextStyle badgeStyle{.size = 20, .color = color::lemon, .bold = true};
// The shelf under a row of tiers, from the row's top
constexpr Point shelf{screenW / 2, 134};

constexpr int effectBranch = static_cast<int>(ScienceBranch::Effect);

/// The effects in the order shown, with the factor that turns a fraction into a percentage.
struct EffectRow {
    // Numbered from 1, as in the node rows; addTotals subtracts 1 to find the slot's name.
    int slot;
    // A sum of 0.15 with a factor of 100 is shown as 15%, while a factor of 1 leaves a sum that
    // needs no scaling.
    double factor;
    bool percent;
};
constexpr std::array<EffectRow, 5> effectRows{
    {{3, 1, false}, {4, 1, true}, {2, 100, true}, {6, 1, true}, {5, 100, true}}};
/// The effect rows of the left column; the rest stand in the right one.
constexpr std::size_t leftEffects = 2;
constexpr std::size_t leftAttributes = 3;

}  // namespace

OverviewPanel::OverviewPanel(Parent parent, Game& game, std::function<void(int tier)> onPick)
    : ModalBox(parent, game, 0), onPick_(*this, std::move(onPick)) {
    addBackdrop(*this, "image/civilization/backGround/bg2.jpg");
    addButton(game_, *this, ButtonImages::withOver("image/close.png"), closeButton, [this] { remove(); });
    addTotals();
    addTiers();
}

void OverviewPanel::addTotals() {
    const ScienceEffects sum = scienceEffect(tables(), player().scienceLv);
    for (std::size_t i = 0; i < allAttributes.size(); ++i) {
        const bool left = i < leftAttributes;
        // Each column counts its rows from 0: the sixth attribute, i = 5, is row 2 of the right
        // column, at 142 + 2 * 38 = 218.
        const double y = attributesY + rowStep * static_cast<double>(left ? i : i - leftAttributes);
        // Names and attributes are paired by index alone, so both arrays must keep the same order
        // and length.
        addText(text(texts::attributes.at(i)) + "+" + figure(sum.attributes[allAttributes.at(i)]), totalStyle,
                {left ? leftColumn : rightColumn, y, ReferencePoint::CenterLeft});
    }
    const Lines& names = tables().get<CivilizationTables>().scienceStype.at(effectBranch);
    for (std::size_t i = 0; i < effectRows.size(); ++i) {
        const EffectRow& row = effectRows.at(i);
        const bool left = i < leftEffects;
        const double y = effectsY + rowStep * static_cast<double>(left ? i : i - leftEffects);
        const auto slot = static_cast<std::size_t>(row.slot);
        // A slot beyond the end of the list gets an empty name instead of an exception. The
        // subtraction cannot wrap, since the slots in effectRows start at 2.
        const std::string name = slot <= names.size() ? names.at(slot - 1) : "";
        // An effect that no lit node grants is missing from the sum and counts as 0, so its row
        // still appears.
        const double value = sum.effects.contains(row.slot) ? sum.effects.at(row.slot) * row.factor : 0;
        addText(name + ":+" + figure(value) + (row.percent ? "%" : ""), totalStyle,
                {left ? leftColumn : rightColumn, y, ReferencePoint::CenterLeft});
    }
}

void OverviewPanel::addTiers() {
    const auto grid = add<ScrollView>(ScrollViewOptions{.area = gridArea, .horizontalScrollDisabled = true});
    const int tiers = get_Civilization_TotalLv(tables());
    for (int tier = 1; tier <= tiers; ++tier) {
        // Tiers count from 1 and cells from 0: tier 6 falls in row 1, column 1, at x = 75 + 110 =
        // 185 and y = 150.
        const int row = (tier - 1) / tiersAcross;
        const int column = (tier - 1) % tiersAcross;
        // Once for each row, ahead of its cells, so that the cells are added after the shelf they
        // stand on.
        if (column == 0)
            grid->content().addImage("image/civilization/other/tiao.png", shelf + Point{0, row * shelfStep});
        addTier(*grid->content().addGroup({firstCellX + column * cellStep, row * shelfStep}), tier);
    }
}

// A cell has one of three looks: shut, fully lit, or opened with nodes still dark, where a badge
// gives the count, such as 3/10.
void OverviewPanel::addTier(Group& cell, int tier) {
    const ScienceLevels& levels = player().scienceLv;
    const int lit = get_CurrentLv_CompleteNum(tables(), levels, tier);
    const int nodes = nodeCount(tables(), tier);
    const bool opened = tier <= get_Current_Civilization_Lv(tables(), levels);
    // Shut tiers get the same callback, but there it does nothing, so the scene is asked just for
    // tiers that have a page.
    const auto pick = [this, tier, opened] {
        if (opened && onPick_) onPick_(tier);
    };
    if (!opened) {
        addButton(game_, cell, ButtonImages::still("image/civilization/other/3.png"), stateButton, pick);
    } else if (lit >= nodes) {
        addButton(game_, cell, ButtonImages::withOver("image/civilization/other/1.png"), stateButton, pick);
    } else {
        addButton(game_, cell, ButtonImages::withOver("image/civilization/other/2.png"), stateButton, pick);
        cell.addImage("image/hanlin/backGround/lvBg.png", badge);
        cell.addText(fmt::format("{}/{}", lit, nodes), badgeStyle, badge);
    }
    cell.addImage("image/civilization/other/nameBox.png", namePlate);
    cell.addText(std::to_string(tier) + text(texts::tierName), nameStyle, namePlate);
}

}  // namespace palace::civilization
