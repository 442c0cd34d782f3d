#pragma once

#include <vector>

#include "screens/activity/defence_reports/defence_actions.h"
#include "ui/view.h"

namespace palace::activity {

/// The strategy duels' defence reports, a page at a time, and the silver that the held defences earned.
class DefenceReportsScene : public Screen {
public:
    DefenceReportsScene(Parent parent, Game& game);

private:
    void drawList();
    void drawReport(Group& row, const DefenceReport& report) const;
    void addCollectBar();
    void onCollect();

    std::vector<DefenceReport> reports_;
    Amount pending_ = 0;
    Handle<Group> list_;
    Handle<Group> bar_;
};

}  // namespace palace::activity
