#pragma once

#include "rules/state/events.h"
#include "ui/view.h"

namespace palace::liveness {

/// The day's liveness tasks with what each has added to the score, and a column of chests that the score opens.
class LivenessScene : public Screen {
public:
    LivenessScene(Parent parent, Game& game);

private:
    /// Builds the lines, the score and the chests anew from `dailyTask`.
    void showLiveness();
    void addLines(Group& view);
    void addChests(Group& view);
    void showChestInfo(const LivenessChest& chest);
    void claim(int chestId);

    Handle<Group> view_;
};

}  // namespace palace::liveness
