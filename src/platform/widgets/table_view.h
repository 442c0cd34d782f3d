#pragma once

#include <functional>
#include <vector>

#include "platform/widgets/scroll_view.h"

namespace palace {

/// A vertical list of rows of any height, of which only those in view are drawn.
class TableView : public ScrollView {
public:
    /// Draws a row into a group whose origin is the row's top left corner.
    using Render = std::function<void(Group& row)>;

    TableView(Parent parent, ScrollViewOptions options);

    void insertRow(double height, Render render);
    /// Counted from 0. The rows below move up.
    void deleteRow(std::size_t index);
    void deleteAllRows();
    [[nodiscard]] std::size_t rowCount() const { return rows_.size(); }

    /// Brings a row to the top, or as near to it as the range allows.
    void scrollToRow(std::size_t index, Millis time = 0ms);

private:
    struct Row {
        double height;
        Render render;
        Handle<Group> view;  ///< while it is in view
    };

    void onRelease() override;
    void onScrolled() override { renderRowsInView(); }

    void layOut();
    void renderRowsInView();
    [[nodiscard]] double topOf(std::size_t index) const;

    double viewHeight_;
    Handle<Box> extent_;  ///< unseen; gives the content the height of all the rows
    std::vector<Row> rows_;
};

}  // namespace palace
