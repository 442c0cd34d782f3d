/*
 * Lists the ennobled children in a scrolling area of two columns, with one block for each rank and
 * sex, and puts three totals beneath it. The constructor walks the ranks from 1 up and lets
 * `addBlock` draw each block and return its height, which sets where the next one in that column
 * begins. Everything is read from the player state once, at construction; a later change shows
 * only in a new view.
 */
#include "screens/harem/nursery/peerage_view.h"

#include <fmt/format.h>

#include "platform/widgets/scroll_view.h"
#include "screens/harem/nursery/texts.h"
#include "ui/common/palette.h"
#include "ui/common/text_runs.h"

namespace palace::prince {

namespace {

constexpr double columnStep = 215;
constexpr double firstColumnX = 118;
constexpr double columnsTop = 30;
constexpr double listBottomPadding = 20;
/// A mark that leaves room below the longer column.
constexpr Size endMarkSize{1, 1};
// Within a block, from its top centre
constexpr double blockHeight = 70;
constexpr double childHeight = 90;
constexpr Point headerAt{0, 20};
constexpr Place headerText{-88, 20, ReferencePoint::CenterLeft};
// Comes to 70, so the children of a block stand at 70, 160, 250 and so on below its top.
constexpr double childY = 70 + 45 - childHeight / 2;
constexpr Point childPortrait{-60, 0};
constexpr Size childPortraitSize{80, 80};
constexpr double childTextX = -14;
constexpr Place childNameAt{childTextX, -16, ReferencePoint::CenterLeft};
constexpr Point childAbilityAt{childTextX, 18};
constexpr TextStyle headerStyle{.size = 23, .color = color::ivory, .bold = true};
constexpr TextStyle childNameStyle{.size = 24, .color = color::amber, .bold = true};
constexpr FigureStyle abilityStyle{.label = {.size = 21, .color = color::apricot},
                                   .value = {.size = 21, .color = color::willow, .bold = true}};
// Under the list
constexpr double totalsY = 748;
constexpr std::array<double, 3> totalsX{24, 176, 330};
constexpr FigureStyle totalsStyle{.label = {.size = 21, .color = color::apricot},
                                  .value = {.size = 21, .color = color::amber, .bold = true}};

}  // namespace

PeerageView::PeerageView(Parent parent, Game& game, Rect listArea) : View(parent, game) {
    const auto list = add<ScrollView>(
        ScrollViewOptions{.area = listArea, .horizontalScrollDisabled = true, .bottomPadding = listBottomPadding});
    // Each column keeps its own height, so blocks of the same rank need not stand level. If two
    // sons and no daughter hold rank 1, its blocks are 250 and 70 high, and those of rank 2 start
    // at 280 and 100.
    std::array<double, 2> columnY{columnsTop, columnsTop};
    for (int rank = 1; rank <= tables().nobility.lastId(); ++rank) {
        for (std::size_t column = 0; column < columnY.size(); ++column) {
            const Sex sex = column == 0 ? Sex::Son : Sex::Daughter;
            columnY[column] += addBlock(list->content(), rank, sex,
                                        {firstColumnX + columnStep * static_cast<double>(column), columnY[column]});
        }
    }
    // Placed at the end of the longer column, so that the list scrolls far enough for both.
    list->content().addBox(endMarkSize, Color::clear(), {0, std::max(columnY[0], columnY[1])});
    addTotals();
}

double PeerageView::addBlock(Group& list, int rank, Sex sex, Point top) {
    // Points into the player's children without copying them, which holds because the pointers are
    // used only within this call.
    std::vector<const Child*> holders;
    for (const auto& [key, child] : player().children) {
        // Ranks start at 1, so a child with nobility 0, not yet ennobled, appears in no block.
        if (child.nobility == rank && child.sex == sex) holders.push_back(&child);
    }
    const NobilityRow& row = tables().nobility.at(rank);
    const auto block = list.addGroup(top);
    block->addImage(holders.empty() ? "image/prince/other/titleFrame.png" : "image/prince/other/jiantouFrame.png",
                    headerAt);
    // A rank without holders shows a word in place of the number 0, and its block is the header
    // alone.
    const std::string count = holders.empty() ? text(texts::noneHolds) : std::to_string(holders.size());
    block->addText(fmt::format("{}:{}", sex == Sex::Son ? row.sonTitle : row.daughterTitle, count), headerStyle,
                   headerText);
    double y = childY;
    for (const Child* child : holders) {
        const auto line = block->addGroup({0, y});
        line->addImage(fmt::format("image/prince/{}/2_{}.png", static_cast<int>(child->sex), child->imgNum),
                       childPortraitSize, childPortrait);
        line->addText(child->name, childNameStyle, childNameAt);
        addFigure(*line, text(texts::peerAbility), child->att, childAbilityAt, abilityStyle);
        y += childHeight;
    }
    // Must use the same step as the lines above: three holders give 70 + 3 * 90 = 340. A different
    // height would make the next block overlap this one or leave a gap.
    return blockHeight + childHeight * static_cast<double>(holders.size());
}

void PeerageView::addTotals() {
    int sons = 0;
    int daughters = 0;
    Amount ability = 0;
    const int ranks = tables().nobility.lastId();
    for (const auto& [key, child] : player().children) {
        // Nobility 0 marks a child without a rank, which counts in none of the totals.
        if (child.nobility == 0) continue;
        ++(child.sex == Sex::Son ? sons : daughters);
        // Only those that a block lists.
        if (child.nobility <= ranks && (child.sex == Sex::Son || child.sex == Sex::Daughter)) ability += child.att;
    }
    // The totals hang on the view itself, not in the list, so they stay in place while the blocks
    // scroll.
    addFigure(*this, text(texts::ennobledSons), sons, {totalsX[0], totalsY}, totalsStyle);
    addFigure(*this, text(texts::ennobledDaughters), daughters, {totalsX[1], totalsY}, totalsStyle);
    addFigure(*this, text(texts::totalAbility), ability, {totalsX[2], totalsY}, totalsStyle);
}

}  // namespace palace::prince
