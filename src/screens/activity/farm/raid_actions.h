#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/net/request_layer.h"
#include "rules/awards/award_card.h"

namespace palace::activity {

/// A farm that may be raided. A seed of 0 is the game's own farm.
struct RaidTargetRow {
    std::int64_t roleId = 0;
    std::string name;
    int level = 0;
    int plot = 0;
    int seed = 0;
};

/// The farms on offer and the day's raids, as 36007 gives them.
struct RaidList {
    std::vector<RaidTargetRow> targets;  ///< at most the screen's three places
    Seconds freshTime = 0;               ///< from when the list may be changed
    int robTimes = 30;
    int maxTimes = 30;
};

/// How a raid went. With `isRefused` the raid did not take place, and `targets` is the new list.
struct RaidOutcome {
    bool isRefused = false;
    std::string statusMessage;
    std::vector<RaidTargetRow> targets;
    std::string defender;
    int defenderGrade = 0;
    Amount defenderBlood = 1;
    Amount ownTroopsLeft = 0;
    Amount defenderTroopsLeft = 0;
    bool isWin = false;
    std::vector<AwardCard> awards;  ///< stored already
};

/// `isAuto` asks for a new list, which the server grants once the old one has stood long enough.
void listRaidTargets(Game& game, bool isAuto, Then<RaidList> then);
void raidFarm(Game& game, const RaidTargetRow& target, Then<RaidOutcome> then);

}  // namespace palace::activity
