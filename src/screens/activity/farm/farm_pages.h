#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ui/controls.h"
#include "ui/list/paged_list.h"

// What the farm's own screens share: the title and the way back, and for the seed choice and the raid reports, rows in
// pages.
namespace palace::activity {

/// The backdrop, the farm screen's title and the way back. The backdrop is returned.
Handle<Image> addFarmHeader(Game& game, Group& screen, std::string_view title, Callback back);

struct FarmPagesOptions {
    std::size_t count = 0;
    std::function<void(Group& row, std::size_t index)> drawRow;
    std::vector<std::string> emptyText;
};

/// Rows 165 apart in pages of `listRows`, turned by a drag of 50 across with at most 100 of drift, with the page's
/// number at the foot of the screen.
Handle<PagedList> addFarmPages(Game& game, Group& parent, FarmPagesOptions options);

/// Where a row's panel stands, from the row's top left corner.
namespace farm_row {
inline constexpr Point panelAt{240, 80};
inline constexpr Size panelSize{440, 160};
}  // namespace farm_row

/// The panel under a row.
void addFarmRowPanel(Group& row);

}  // namespace palace::activity
