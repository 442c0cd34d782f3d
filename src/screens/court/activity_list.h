#pragma once

#include <string>
#include <vector>

#include "ui/view.h"

namespace palace::court {

struct ActivityNotice {
    int type = 0;
    std::string start;  ///< month and day, as the server wrote them
    std::string end;
};

std::vector<ActivityNotice> readActivityNotices(const Reply& reply);

/// The announced activities. A tap on one unfolds its detail under it.
class ActivityList : public View {
public:
    ActivityList(Parent parent, Game& game, const std::vector<ActivityNotice>& notices);

private:
    struct Row {
        int type;
        Handle<Group> group;
        Handle<Group> detail;  ///< while it is open
    };

    void drawRow(Group& row, const ActivityNotice& notice, std::size_t index);
    void toggle(std::size_t index);
    Handle<Group> addDetail(Group& row, int type);

    std::vector<Row> rows_;
};

}  // namespace palace::court
