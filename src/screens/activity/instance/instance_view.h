#pragma once

#include <vector>

#include "screens/activity/instance/instance_actions.h"
#include "ui/view.h"

namespace palace::activity {

/// Instance battles: the stage and its lineup, the attack while a window is open, and a feed of what others won.
class InstanceView : public View {
public:
    InstanceView(Parent parent, Game& game);

private:
    void drawStage();
    void addStageLine(const InstanceStage& stage);
    void addLineup(const InstanceStage& stage);
    void addAttack(InstanceState state, const InstanceStage& stage);
    void addFeed();
    void showFeed(const std::vector<FeedRow>& rows);
    [[nodiscard]] std::string feedLine(const FeedRow& row) const;
    void onAttack();

    Handle<Group> stage_;
    Handle<Group> feedWindow_;
};

}  // namespace palace::activity
