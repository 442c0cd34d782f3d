#pragma once

#include "platform/widgets/button.h"
#include "screens/activity/pirates/pirate_actions.h"
#include "ui/view.h"

namespace palace::activity {

/// The kill prize and the prize of every rank band, with claim buttons for those the player has earned.
class PiratePrizeScene : public Screen {
public:
    PiratePrizeScene(Parent parent, Game& game, InvasionInfo invasion);

private:
    void createPrizeList(const PrizeInfo& info);
    void createRowFunc(Group& list, const PrizeInfo& info, std::size_t index, double y);
    [[nodiscard]] std::string labelOf(std::size_t index) const;

    InvasionInfo invasion_;
    PrizeInfo info_;
    bool timeup_ = false;
    std::optional<std::size_t> rankRow_;
};

/// The damage ranking: the player's own place and damage, and the best damage dealers.
class PirateRankScene : public Screen {
public:
    PirateRankScene(Parent parent, Game& game, RankInfo ranking);
};

}  // namespace palace::activity
