/*
 * Draws a sea's awards as cells with a name, a picture and a badge for progress. The preview in
 * SeaView and the full collection box both build their cells through createRewardElementGroup, so
 * an award looks alike in the two. Row 0 of a board is the sure award, and the collection starts
 * at row 1. findBoard is the way to a board for both.
 */
#include "screens/harbor/reward_board.h"

#include <fmt/format.h>

#include "platform/widgets/scroll_view.h"
#include "rules/harbor/harbor_tables.h"
#include "rules/harbor/sea_board.h"
#include "screens/harbor/dialogs.h"
#include "screens/harbor/texts.h"
#include "ui/cards/award_reveal.h"
#include "ui/common/palette.h"

namespace palace::harbor {

namespace {

// The chest's board
constexpr BoxSpec boardBox{.width = 440, .heightCount = 590};
constexpr Point collectionHeading{240, 172};
constexpr Rect collectionArea{37.5, 192, 405, 300};
constexpr double collectionBottomPadding = 12;
constexpr int columns = 3;
constexpr Point firstCell{72, 58};
// From the first cell at x = 72, the three columns stand at 72, 202 and 332 within the list.
constexpr Point cellStep{130, 140};
constexpr Point cargoHeading{240, 516};
constexpr Point silverCargo{175, 592};
constexpr Point itemCargo{305, 592};
constexpr TextStyle headingStyle{.size = 26, .color = color::amber, .bold = true};
// A cell, from its centre
constexpr Size pictureSize{85, 85};
constexpr Size equipmentSize{85, 105};
constexpr Point cellName{0, 54};
constexpr TextStyle cellNameStyle{.size = 22, .color = color::apricot};
constexpr Point badgePosition{30, -34};
constexpr TextStyle badgeStyle{.size = 19, .color = color::ivory, .bold = true};
constexpr double badgePadding = 12;

// A type without a case gets an empty name, and addCell then leaves the caption out.
std::string nameOf(const Game& game, const AwardCard& award) {
    using enum AwardType;
    switch (award.type) {
        case Item:
        case Beauty:
        case Minister: return awardTitle(game, award);
        case DynamicGift:
        case Gem: return award.name;
        case Gold: return game.gString[texts::gold];
        case Silver: return game.gString[texts::silver];
        case BeautyFragment: return game.gString[texts::fragment];
        case Strategy: return game.gString[texts::strategy];
        case Blank: return game.gString[texts::blank];
        default: return {};
    }
}

Handle<Card> addPicture(Game& game, Group& cell, const AwardCard& award) {
    CardOptions options = awardCardOptions(game, award);
    options.sizeID = CardSize::Small;
    // A strategy's card shows its emblem only when it has a caption.
    if (award.type != AwardType::Strategy) options.name.reset();
    auto card = newHead(game, cell, options);
    const Size size = award.type == AwardType::Goods ? equipmentSize : pictureSize;
    // Each axis is scaled on its own, so a card fills the wanted size whatever its shape: one of
    // 170 by 100 is scaled by 0.5 and 0.85 to reach 85 by 85. The lower bound of 1 avoids a
    // division by zero for a card that has no width or height.
    card->setScale(size.width / std::max(card->width(), 1.0), size.height / std::max(card->height(), 1.0));
    return card;
}

Handle<Group> addCell(Group& parent, Point center, const std::string& name) {
    auto cell = parent.addGroup(center);
    cell->addImage("image/harbor/other/cell.png");
    if (!name.empty()) cell->addText(name, cellNameStyle, cellName);
    return cell;
}

void addCountBadge(Group& cell, const std::string& count) {
    const auto badge = cell.addImage("image/harbor/other/count.png", badgePosition);
    const auto label = cell.addText(count, badgeStyle, badgePosition);
    // The badge is widened for a long label but never narrowed: a label 40 wide needs 52, so a
    // badge of 45 grows to 52 and one of 60 stays.
    badge->setWidth(std::max(badge->width(), label->width() + badgePadding));
}

void addProgressBadge(Group& cell, const SeaBoardRow& row, bool isMust) {
    // The sure award is ticked once its progress reaches `obtained`, any other once its progress
    // reaches the count asked for.
    if (row.progress >= (isMust ? obtained : row.award.count)) {
        cell.addImage("image/harbor/other/tick.png", badgePosition);
    } else {
        // Until it is obtained, the sure award reads 0 of its count, whatever its progress holds.
        // Another row with progress 3 and count 5 reads "3/5".
        addCountBadge(cell, fmt::format("{}/{}", isMust ? 0 : row.progress, row.award.count));
    }
}

/// What every chest holds, in amounts that nobody knows beforehand.
void addCargo(Group& parent, const char* image, const std::string& name, Point center) {
    const auto cell = addCell(parent, center, name);
    cell->addImage(image, pictureSize, {});
    addCountBadge(*cell, "?/?");
}

}  // namespace

// An empty board counts as none, so a caller that gets a pointer may read the first row without a
// further check.
const SeaBoard* findBoard(const PlayerState& player, int sea) {
    if (!player.seaReward) return nullptr;
    const auto board = player.seaReward->find(sea);
    return board == player.seaReward->end() || board->second.empty() ? nullptr : &board->second;
}

void addHeading(Group& parent, const std::string& heading, Point center) {
    parent.addImage("image/harbor/other/heading.png", center);
    parent.addText(heading, headingStyle, center);
}

void createRewardElementGroup(Game& game, Group& parent, const SeaBoardRow& row, const RewardCellOptions& options) {
    // The mark goes into the parent ahead of the cell, so the cell is drawn over it.
    if (options.isMust) parent.addImage("image/harbor/other/must.png", options.center);
    const auto cell = addCell(parent, options.center, nameOf(game, row.award));
    const auto picture = addPicture(game, *cell, row.award);
    if (row.award.type == AwardType::Item) {
        // Only items answer a tap. The id is copied into the callback, so the tap does not depend
        // on the row still being there.
        picture->onTap([&game, popups = options.equGroup, id = row.award.id] { showItemDetail(game, *popups, id); });
    }
    addProgressBadge(*cell, row, options.isMust);
}

void createSeaRewardGroup(Game& game, Group& parent, int sea) {
    const SeaBoard* const board = findBoard(game.rt.data, sea);
    // Leaving before the box is made means that a sea without a board opens nothing at all.
    if (!board) return;
    const auto box = getBoxInfo(game, parent, boardBox);
    addTitle(*box, box->frame(), fmt::format("{}. {}", sea, seas(game.gSetting).at(sea).name));

    addHeading(*box, game.gString[texts::collectionHeading], collectionHeading);
    const auto list = box->add<ScrollView>(ScrollViewOptions{.area = collectionArea,
                                                             .horizontalScrollDisabled = true,
                                                             .bottomPadding = collectionBottomPadding,
                                                             .showsBar = true});
    // Row 0 is skipped, as it is the sure award: a board of 7 rows gives 6 cells, from rows 1 to
    // 6.
    for (int cell = 0; cell + 1 < std::ssize(*board); ++cell) {
        const Point center{firstCell.x + cellStep.x * (cell % columns), firstCell.y + cellStep.y * (cell / columns)};
        // Item details go to the box and not to the list's content, so they do not scroll with the
        // cells.
        createRewardElementGroup(game, list->content(), (*board)[static_cast<std::size_t>(cell + 1)],
                                 {.center = center, .equGroup = box});
    }

    addHeading(*box, game.gString[texts::cargoHeading], cargoHeading);
    addCargo(*box, "image/common/money.png", game.gString[texts::silverCargo], silverCargo);
    addCargo(*box, "image/harbor/other/bag.png", game.gString[texts::itemCargo], itemCargo);
}

}  // namespace palace::harbor
