/*
 * Maps an event's id to its tab's name and pictures, and picks out the open events that get a tab.
 * The rows are found by position, so their order is part of the data: inserting or moving one
 * shifts the pictures of the events after it.
 */
#include "screens/activity/hub/event_table.h"

#include <algorithm>
#include <array>

namespace palace::activity {

namespace {

struct Row {
    const char* btnType;
    const char* picture;
};

/// By event id, from 1.
constexpr std::array<Row, 11> rows{{
    {"guoyan", "guoyan"},
    {"moulue", "moulue"},
    {"xiangou", "xiangou"},
    {"chongzhi", "chongzhi"},
    {"sea", "sea"},
    {"consumer_rebate", "fanli"},
    {"invite", "yaoqing"},
    {"fubeng", "fubenbtn"},
    {"duihuan", "exchange"},
    {"wokou", "wokouBtn"},
    {"resource", "resource"},
}};

constexpr std::array tabbed{Activity::Banquet, Activity::SeaEnvoy, Activity::Invitation};

}  // namespace

std::optional<EventTab> eventTab(Activity id) {
    // Ids count from 1: id 1 reads row 0 and id 11 reads row 10, while 0 or 12 gives nothing.
    const int index = static_cast<int>(id) - 1;
    if (index < 0 || index >= std::ssize(rows)) return std::nullopt;
    const Row& row = rows[static_cast<std::size_t>(index)];
    const std::string base = std::string{"image/activity/button/"} + row.picture;
    // Picture "guoyan" gives "image/activity/button/guoyan.png" and
    // "image/activity/button/guoyan_over.png".
    return EventTab{id, row.btnType, base + ".png", base + "_over.png"};
}

std::vector<Activity> tabbedEvents(const std::vector<Activity>& open) {
    std::vector<Activity> shown;
    std::ranges::copy_if(open, std::back_inserter(shown),
                         [](Activity id) { return std::ranges::find(tabbed, id) != tabbed.end(); });
    return shown;
}

}  // namespace palace::activity
