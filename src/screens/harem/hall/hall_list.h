#pragma once

#include <functional>

#include "ui/list/paged_list.h"

// The list that both tabs of the beauty hall show, and the bar of pages under it.
namespace palace::harem {

struct HallListOptions {
    std::size_t count = 0;
    std::function<void(Group& row, std::size_t index)> drawRow;
    std::vector<std::string> emptyText;
};

/// Rows 152 apart, a page turned by a drag of 50 across with at most 100 of drift, and the page's number below.
Handle<PagedList> addHallList(Game& game, Group& parent, HallListOptions options);

/// Where a row's parts stand, from its top left corner.
namespace hall_row {
inline constexpr double step = 152;
inline constexpr double middle = 70;
inline constexpr Size background{420, 145};
inline constexpr Point backgroundCenter{240, middle};
inline constexpr Point cardCenter{95, middle};
inline constexpr Size cardSize{95, 117};
inline constexpr Point nameStart{158, 34};
inline constexpr Point needStart{158, 76};
inline constexpr Point progressStart{158, 110};
inline constexpr Point buttonCenter{382, middle};
// The row is dark: light lettering, with the progress red until it is reached and green after.
inline constexpr TextStyle nameStyle{.size = 28, .color = color::amber, .bold = true};
inline constexpr TextStyle needStyle{.size = 26, .color = color::apricot, .bold = true};
inline constexpr Color shortOf = color::coral;
inline constexpr Color reached = color::mint;
}  // namespace hall_row

/// The row's background and her card, which `typeID` makes a beauty's or a fragment's.
void addHallRowBase(Game& game, Group& row, AwardType typeID, int configId);

}  // namespace palace::harem
