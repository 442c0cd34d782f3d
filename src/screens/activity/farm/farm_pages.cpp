/*
 * Builds the pieces that the farm's screens have in common and holds their layout numbers, so that
 * the screens stay aligned with each other. A screen adds the header to itself, then the pages,
 * whose `drawRow` callback fills each row's group. That callback can start with `addFarmRowPanel`,
 * so that the row's content lies over the panel.
 */
#include "screens/activity/farm/farm_pages.h"

#include "ui/common/palette.h"

namespace palace::activity {

namespace {

constexpr Point titleAt{240, 42};
constexpr Point backButton{440, 42};
// The pages
constexpr double listTop = 120;
constexpr double listHeight = 650;
// A panel is 160 high, so this step leaves a gap of 5 between rows; change it together with
// `farm_row::panelSize`.
constexpr double rowStep = 165;
constexpr double firstRowAt = 10;
constexpr double belowLastRow = 20;
constexpr Point pageTextAt{240, 780};
constexpr TextStyle pageTextStyle{.size = 28, .color = color::wheat, .bold = true};
// A page turns on a drag this long and this straight
constexpr double minSwipe = 50;
// With these limits a drag of 60 across and 20 down turns the page, while 60 across and 120 down
// does not.
constexpr double maxDrift = 100;
constexpr Millis slideTime = 200ms;

}  // namespace

Handle<Image> addFarmHeader(Game& game, Group& screen, std::string_view title, Callback back) {
    // Added first, so that the title and the button lie over it.
    const auto backdrop = addBackdrop(screen, "image/bigBackGround/2.jpg");
    screen.addImage(title, titleAt);
    addButton(game, screen, ButtonImages::withOver("image/back1.png"), backButton, std::move(back));
    return backdrop;
}

Handle<PagedList> addFarmPages(Game& game, Group& parent, FarmPagesOptions options) {
    return parent.add<PagedList>(game, PagedListOptions{.top = listTop,
                                                        .height = listHeight,
                                                        .count = options.count,
                                                        .drawRow = std::move(options.drawRow),
                                                        .rowStep = rowStep,
                                                        .topPadding = firstRowAt,
                                                        .bottomPadding = belowLastRow,
                                                        .minSwipe = minSwipe,
                                                        .maxDrift = maxDrift,
                                                        .slideTime = slideTime,
                                                        .pageText = pageTextAt,
                                                        .pageTextStyle = pageTextStyle,
                                                        .emptyText = std::move(options.emptyText)});
}

void addFarmRowPanel(Group& row) {
    row.addImage("image/smallBackGround/1.png", farm_row::panelSize, farm_row::panelAt);
}

}  // namespace palace::activity
