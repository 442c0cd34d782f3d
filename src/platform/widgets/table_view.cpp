/*
 * Keeps a list of row heights and render functions, and holds a drawn group only for rows in view.
 * Each change to the list resizes extent_, which sets the scroll range, and each scroll or change
 * walks the rows to draw or remove groups.
 */
#include "platform/widgets/table_view.h"

namespace palace {

// The options are copied to the base, not moved, because they are read again afterwards.
TableView::TableView(Parent parent, ScrollViewOptions options)
    : ScrollView(parent, options),
      viewHeight_(options.area.height),
      extent_(content().addBox({}, Color::clear(), {0, 0, ReferencePoint::TopLeft})) {
    setLocked(true, options.verticalScrollDisabled);
    extent_->setVisible(false);
}

void TableView::insertRow(double height, Render render) {
    rows_.push_back({height, std::move(render)});
    layOut();
}

void TableView::deleteRow(std::size_t index) {
    if (index >= rows_.size()) return;
    rows_[index].view.remove();
    rows_.erase(rows_.begin() + static_cast<std::ptrdiff_t>(index));
    layOut();
    // The range may have shrunk, so the position is clamped to it again.
    scrollTo(contentPosition());
}

void TableView::deleteAllRows() {
    for (const Row& row : std::exchange(rows_, {})) row.view.remove();
    layOut();
    scrollTo({});
}

void TableView::scrollToRow(std::size_t index, Millis time) {
    scrollTo({0, -topOf(index)}, time);
}

void TableView::onRelease() {
    rows_.clear();
}

void TableView::layOut() {
    extent_->setSize({1, topOf(rows_.size())});
    renderRowsInView();
}

void TableView::renderRowsInView() {
    double top = 0;
    // A render function must not insert or delete rows, which would invalidate this loop.
    for (Row& row : rows_) {
        const double shownTop = content().y() + top;
        if (shownTop >= viewHeight_ || shownTop + row.height <= 0) {
            // The emptied handle makes the row render afresh when it returns.
            std::exchange(row.view, {}).remove();
        } else if (row.view) {
            // Rows above may have been deleted since it was drawn.
            row.view->setY(top);
        } else {
            row.view = content().addGroup({0, top});
            row.render(*row.view);
        }
        top += row.height;
    }
}

double TableView::topOf(std::size_t index) const {
    double top = 0;
    for (std::size_t i = 0; i < std::min(index, rows_.size()); ++i) top += rows_[i].height;
    return top;
}

}  // namespace palace
