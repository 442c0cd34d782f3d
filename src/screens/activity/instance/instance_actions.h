#pragma once

#include <vector>

#include "core/net/request_layer.h"
#include "rules/awards/award_rows.h"
#include "rules/events/instance.h"
#include "ui/controls.h"

namespace palace::activity {

/// What the instance battles last heard: the stage, and the awards of the fight last started. A restart forgets it.
struct InstanceStore {
    InstanceStage stage;
    InstanceAwards awards;
};

InstanceStore& instanceStore(Game& game);

/// One line of the feed, as the server sends it.
struct FeedRow {
    std::string who;
    std::string stage;
    AwardCard award;
};

/// Asks for the stage, and keeps it.
void loadStage(Game& game, Then<> then);
/// The feed of what others have won. Nothing is said when it cannot be had.
void loadFeed(Game& game, Then<std::vector<FeedRow>> then);
/// Starts a fight of the stage: the awards are drawn now, and kept for the cards.
void startStage(Game& game, Then<> then);

struct WinReport {
    /// The awards that the server booked, to be mirrored once the cards are turned.
    Then<std::vector<AwardRow>> onBooked;
    /// The server refused: nothing was won.
    Callback onRefused;
    /// The report was lost and the player gave it up.
    Callback onGivenUp;
};

/// Reports the won awards of the last fight. When no answer comes, a box over `view` offers to send it again.
void reportWin(Game& game, Group& view, const WinReport& report);

}  // namespace palace::activity
