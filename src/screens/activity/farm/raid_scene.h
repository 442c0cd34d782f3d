#pragma once

#include "screens/activity/farm/raid_actions.h"
#include "ui/boxes/modal_box.h"
#include "ui/view.h"

namespace palace::activity {

/// Other farms to raid, up to three, with the day's raids and the refresh of the list.
class RaidScene : public Screen {
public:
    RaidScene(Parent parent, Game& game);

    /// Draws the raid count, the targets and the refresh control from the list held.
    void showPlantList();

private:
    void addRefresh(Group& list);
    void onRaidPressed(const RaidTargetRow& target);
    void playFight(const RaidOutcome& outcome);
    void reload();

    RaidList list_;
    Handle<Group> plantList_;
};

/// The end of a raid: won or lost, and what it brought, already stored.
class RaidResultBox : public ModalBox {
public:
    RaidResultBox(Parent parent, Game& game, bool isWin, const std::vector<AwardCard>& awards, Callback onClosed);

private:
    Held<Callback> onClosed_{*this};
};

}  // namespace palace::activity
