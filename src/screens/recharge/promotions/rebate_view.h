#pragma once

#include <vector>

#include "platform/display/held.h"
#include "platform/time/task.h"
#include "screens/recharge/promotions/tab_pieces.h"

namespace palace::promotions {

/// The tiers of the recharge rebate, each claimed once the gold bought during the event has reached it.
class RebateView : public View {
public:
    RebateView(Parent parent, Game& game, TabContext context);

private:
    void addFoot(const RechargeEvent& event);
    void showTimeLeft();
    void addTier(Group& list, int tier);
    void addAwards(Group& row, const std::vector<AwardCard>& awards);
    void claim(int tier, const Handle<Group>& button);

    Held<TabContext> context_{*this};
    Handle<Text> timeLeft_;
    Task ticker_;
};

}  // namespace palace::promotions
