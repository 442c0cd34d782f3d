/*
 * Builds the paged list that the selection and fragment tabs share, and the part that their rows
 * have in common. The caller gives the number of rows and a function that draws one by index;
 * positions, swipe limits and page text are fixed here. The page bar and its arrows are plain
 * images on the parent with no touch handler, so they have to be kept in line with the list by
 * these constants.
 */
#include "screens/harem/hall/hall_list.h"

#include "ui/cards/card.h"

namespace palace::harem {

namespace {

// The list reaches from 165 to 685, which ends it above the centre of the page bar at 705.
constexpr double listTop = 165;
constexpr double listHeight = 520;
constexpr double bottomPadding = 20;
constexpr Point pageBarCenter{240, 705};
constexpr Point pageTextCenter{240, 706};
constexpr Point leftArrow{190, 706};
constexpr Point rightArrow{290, 706};
constexpr TextStyle pageTextStyle{.size = 28, .color = color::wheat, .bold = true};
// A page turns on a swipe this long and this straight
constexpr double minSwipe = 50;
constexpr double maxDrift = 100;
constexpr Millis slideTime = 200ms;

}  // namespace

Handle<PagedList> addHallList(Game& game, Group& parent, HallListOptions options) {
    parent.addImage("image/treasure/backGround/mask.png", pageBarCenter);
    parent.addImage("image/common/other/nextL.png", leftArrow);
    parent.addImage("image/common/other/nextR.png", rightArrow);
    // `options` is this function's own copy, so its row drawer and empty text can be moved into
    // the list.
    return parent.add<PagedList>(game, PagedListOptions{.top = listTop,
                                                        .height = listHeight,
                                                        .count = options.count,
                                                        .drawRow = std::move(options.drawRow),
                                                        .rowStep = hall_row::step,
                                                        .bottomPadding = bottomPadding,
                                                        .minSwipe = minSwipe,
                                                        .maxDrift = maxDrift,
                                                        .slideTime = slideTime,
                                                        .pageText = pageTextCenter,
                                                        .pageTextStyle = pageTextStyle,
                                                        .emptyText = std::move(options.emptyText)});
}

void addHallRowBase(Game& game, Group& row, AwardType typeID, int configId) {
    row.addImage("image/smallBackGround/2.png", hall_row::background, hall_row::backgroundCenter);
    const auto card =
        newHead(game, row, {.typeID = typeID, .sizeID = CardSize::Small, .setID = configId}, hall_row::cardCenter);
    // The head is made as a small card and then set to the row's own 95 by 117.
    card->setSize(hall_row::cardSize);
}

}  // namespace palace::harem
