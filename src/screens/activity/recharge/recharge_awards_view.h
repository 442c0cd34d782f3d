#pragma once

#include <vector>

#include "ui/view.h"

namespace palace::activity {

/// Cumulative recharge: the gold bought while the event runs unlocks levels of awards, each claimed once.
class RechargeAwardsView : public View {
public:
    RechargeAwardsView(Parent parent, Game& game);

private:
    void drawHeader();
    void drawLevel(Group& row, int level);
    void addAwards(Group& row, const std::vector<AwardCard>& awards);
    void claim(int level);
    std::vector<Handle<Group>> claimButtons_;  ///< by level, from 1
};

/// A beauty's or a minister's large card on a scroll, with the gallery's lines on them.
void showPortrait(Game& game, Group& parent, const AwardCard& award);

}  // namespace palace::activity
