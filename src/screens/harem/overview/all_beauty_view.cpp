/*
 * Builds a paged list of beauties in one of two modes, chosen by whether the options carry a
 * palace. The constructor first fixes the order of the keys, then hands the list a callback that
 * draws a row from its key, and last adds the count below. With a palace, a row gets a button that
 * sends the beauty there and then changes to the seats screen; without one, it names the palace
 * where she lives. The page indicator is a separate step after construction, and until it is taken
 * page turns change no text.
 */
#include "screens/harem/overview/all_beauty_view.h"

#include <fmt/format.h>

#include "screens/harem/actions.h"
#include "screens/harem/beauty_rows.h"
#include "screens/harem/detail/beauty_detail.h"
#include "screens/harem/overview/texts.h"
#include "screens/harem/parts.h"
#include "screens/harem/scenes.h"
#include "ui/cards/card.h"
#include "ui/common/palette.h"
#include "ui/list/paged_list.h"

namespace palace::harem {

namespace {

// The list: in its own mode under the overview's tabs, and in the seat picker's under the palace's name
constexpr double listY = 202;
constexpr double seatingListY = 85;
constexpr double listHeight = 565;
constexpr double rowStep = 150;
constexpr double listBottomPadding = 10;
constexpr Millis slideTime = 200ms;
// Under the list: the count on the left and the page between its arrows in the middle
constexpr double toCountLine = 13;
constexpr double countX = 40;
// Reckoned from the overview's list: 202 + 565 + 13 = 780. The seat picker's list starts higher,
// so there only the x of this point holds.
constexpr Point pageCenter{240, listY + listHeight + toCountLine};
constexpr Point toPageArrow{44, 0};
constexpr TextStyle countStyle{.size = 24, .color = color::apricot};
constexpr TextStyle pageStyle{.size = 26, .color = color::amber, .bold = true};
// A row, from its top left
constexpr BeautyRowLook rowLook{
    .middle = 72,
    .cardSize = {95, 117},
    .facts = {.x = 158, .nameY = 30, .levelY = 62, .talentY = 90, .rankY = 118},
    .factStyle = {{.size = 24, .color = color::apricot}, {.size = 24, .color = color::willow}},
};
constexpr Point palaceNameEnd{436, 30};
constexpr TextStyle palaceNameStyle{.size = 24, .color = color::lilac, .bold = true};
constexpr Point seatButton{388, 96};

}  // namespace

// The keys must be complete before the list is added, since its count is taken from them at once
// and its rows index into them. They are not sorted again afterwards, so a change in the player's
// beauties shows in the order only when the view is built anew.
AllBeautyView::AllBeautyView(Parent parent, Game& game, AllBeautyOptions options)
    : View(parent, game), options_(options) {
    if (isSeating()) {
        keys_ = sortedBeauties(player(), false);
    } else {
        // Both groups that the flag tells apart are listed here, the true group first; the seat
        // picker takes the false group alone.
        keys_ = sortedBeauties(player(), true);
        std::ranges::copy(sortedBeauties(player(), false), std::back_inserter(keys_));
    }
    add<PagedList>(game_, PagedListOptions{
                              .top = isSeating() ? seatingListY : listY,
                              .height = listHeight,
                              .count = keys_.size(),
                              .drawRow = [this](Group& row, std::size_t index) { drawRow(row, keys_[index]); },
                              .rowStep = rowStep,
                              .bottomPadding = listBottomPadding,
                              .slideTime = slideTime,
                              .onTurn =
                                  [this](int page) {
                                      // The indicator is added only after the constructor, and in
                                      // the seat picker not at all, so there may be no text to
                                      // set.
                                      if (!pageText_) return;
                                      // The number waits for the 200 ms slide, so that it changes
                                      // when the new page has come to rest.
                                      after(slideTime, [this, page] {
                                          pageText_->setText(fmt::format("{}/{}", page, pageCount()));
                                      });
                                  },
                          });
    // The seat picker gets 85 + 565 + 13 = 663 and the overview 780, which equals the y of the
    // page indicator.
    const double countY = (isSeating() ? seatingListY : listY) + listHeight + toCountLine;
    addImage("image/treasure/backGround/mask.png", {pageCenter.x, countY});
    addText(text(texts::listedBeauties) + std::to_string(keys_.size()), countStyle,
            {countX, countY, ReferencePoint::CenterLeft});
    // The palace index may be read only in this mode; without it the optional is empty.
    if (isSeating()) addImage(doorTitleImage(*options_.palaceIndex), doorTitleCenter);
}

// Rounds up: 10 beauties at 4 rows a page give (10 + 3) / 4 = 3 pages. A row count below 1 is
// taken as 1, which avoids a division by zero, and an empty list still has one page, so the text
// reads 1/1.
int AllBeautyView::pageCount() const {
    const auto rows = static_cast<std::size_t>(std::max(1, game_.rt.listRows));
    return static_cast<int>(std::max<std::size_t>(1, (keys_.size() + rows - 1) / rows));
}

void AllBeautyView::addPageIndicator() {
    addImage("image/common/other/nextL.png", pageCenter - toPageArrow);
    addImage("image/common/other/nextR.png", pageCenter + toPageArrow);
    // The text starts at page 1 without asking the list, so the indicator belongs right after
    // construction, before any page is turned.
    pageText_ = addText(fmt::format("1/{}", pageCount()), pageStyle, pageCenter);
}

// Runs for a row when the list draws it, so the beauty is looked up at that moment. The buttons
// keep her key and not the reference, because they are pressed long after this call has returned.
void AllBeautyView::drawRow(Group& row, BeautyKey key) {
    const Beauty& beauty = player().userBeauty.at(key);
    // Her detail goes over the whole screen that holds the list; its back button takes it away again.
    addBeautyRow(game_, row, beauty, rowLook,
                 [this, key] { openBeautyDetail(game_, *game_.platform.scenes().current(), key); });

    if (isSeating()) {
        addButton(game_, row, ButtonImages::withOver("image/harem/button/enterHost.png"), seatButton,
                  [this, key] { seat(key); });
    } else if (beauty.placeIndex) {
        // A palace without names gives empty brackets rather than a read past the end of its
        // lines.
        const Lines& names = tables().beautyPalace.at(*beauty.placeIndex);
        row.addText(fmt::format("({})", names.empty() ? "" : names.front()), palaceNameStyle,
                    {palaceNameEnd, ReferencePoint::CenterRight});
    }
}

// Reached only from the seat button, which is drawn only when a palace was given, so the optional
// holds a value here.
void AllBeautyView::seat(BeautyKey key) {
    const int position = *options_.palaceIndex;
    // This list hands the map's scroll on to nobody, so the seats screen returns to the map's start.
    sendOccupant(game_, position, key, whileShown([this, position] {
                     gotoScene(game_, consortSeatsScene, {.seatIndex = position, .entry = SeatsEntry::AfterSeating});
                 }));
}

Handle<AllBeautyView> newAllBeautyView(Game& game, Group& parent) {
    // The view must be complete first, as the indicator works out its page count from the sorted
    // keys.
    auto view = parent.add<AllBeautyView>(game);
    view->addPageIndicator();
    return view;
}

}  // namespace palace::harem
