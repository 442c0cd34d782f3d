#pragma once

#include <optional>
#include <vector>

#include "platform/display/held.h"
#include "rules/awards/award_rows.h"
#include "rules/events/instance.h"
#include "ui/controls.h"
#include "ui/view.h"

namespace palace::activity {

/// Fights the stage that the store holds, with the awards of the fight just started.
void startInstanceFight(Game& game);

/// What ends an instance fight on the battle scene. A win turns face-down cards over the awards that the fight
/// brought, and reports them; a loss offers ways to grow stronger.
class InstanceOutcome : public View {
public:
    InstanceOutcome(Parent parent, Game& game, bool isWon);

private:
    void addWin();
    void addLoss();
    void onReported(const std::vector<AwardRow>& rows);
    void onRefused();
    void onCardTapped(int position);
    void turnUp(int position, bool withGlow, Millis delay = 0ms);
    void turnRest();
    void showWayOn();
    void leave();

    InstanceAwards awards_;
    InstanceDeal deal_;
    std::optional<std::vector<AwardRow>> booked_;
    std::vector<Handle<Group>> cards_;
    Handle<Group> cardsGroup_;
    Handle<Image> prompt_;
    Handle<Image> wayOn_;
    Handle<Box> catcher_;
    bool hasLeft_ = false;
};

}  // namespace palace::activity
