#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/display/held.h"
#include "platform/widgets/scroll_view.h"
#include "ui/common/palette.h"
#include "ui/view.h"

namespace palace {

/// Where a list stands, so that it can be opened there again.
struct ListPosition {
    int page = 1;        ///< from 1; one past the end is clamped
    double scrollY = 0;  ///< the page's content offset: 0 at the top, negative further down
};

struct PagedListOptions {
    /// The viewport's top edge and height. A page is as wide as the screen.
    double top = 0;
    double height = 560;

    std::size_t count = 0;
    /// Draws entry `index` into `row`, whose origin is the row's top left corner.
    std::function<void(Group& row, std::size_t index)> drawRow;
    double rowStep = 130;
    double topPadding = 0;
    /// Draws into the top padding of every page.
    std::function<void(Group& page)> drawHeader;
    double bottomPadding = 40;
    std::optional<int> rowsPerPage;  ///< the runtime record's `listRows` when absent

    /// A drag turns the page when it goes this far sideways, drifting no further than `maxDrift` up or down.
    double minSwipe = 50;
    double maxDrift = 100;
    Millis slideTime = 200ms;
    /// The list neither scrolls nor turns: a guide step points at one of its rows.
    bool isLocked = false;

    ListPosition start;
    /// The centre of the "2/5" text; there is none when this is absent.
    std::optional<Point> pageText;
    TextStyle pageTextStyle{.size = 28, .color = color::apricot, .bold = true};
    /// The empty panel's lines, shown when there is no entry.
    std::vector<std::string> emptyText;
    /// Where the empty panel stands, where the screen's centre would put it under a heading of the list's own.
    std::optional<Point> emptyCenter;
    /// Called when a turn begins, before the new page's rows are drawn.
    std::function<void(int page)> onTurn;
};

/// A vertical list that is paged by sideways swipes. Only the shown page's rows exist.
class PagedList : public View {
public:
    PagedList(Parent parent, Game& game, PagedListOptions options);

    [[nodiscard]] int pageCount() const;
    [[nodiscard]] ListPosition listPosition() const;

    /// Draws the shown page again, where it stands.
    void redraw() { setCount(options_->count); }
    /// The same after the number of entries has changed.
    void setCount(std::size_t count);

    /// Slides to a page; one that does not exist is ignored.
    void turnTo(int page);

private:
    void onRemove() override { slideBlocker_.remove(); }
    void show(ListPosition position);
    Handle<ScrollView> makePage();
    void onPageTouch(const TouchEvent& touch);
    void updatePageText();

    Held<PagedListOptions> options_{*this};
    int rowsPerPage_;
    int page_ = 1;
    Handle<Group> pages_;
    Handle<ScrollView> shown_;
    Handle<Text> pageText_;
    Handle<Box> slideBlocker_;
};

}  // namespace palace
