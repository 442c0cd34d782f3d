#pragma once

#include <map>
#include <string>
#include <vector>

#include "rules/stat_input.h"
#include "rules/state/ministers.h"

namespace palace {

struct OtherMinister {
    MinisterStatInput stats;  ///< with the owner's science and consort ranks filled in
    int skill = 0;
    int gemImage = 0;  ///< 0 when no gem is worn
    int gemLevel = 0;
};

/// A consort who stands beside a lineup.
struct LineupConsort {
    int beautyid = 0;
    int lv = 1;
    int breakStarLevel = 0;
    int titleId = 0;  ///< 0 counts as the lowest rank
};

struct OtherPlayerInfo {
    std::string name;
    int level = 1;
    Amount strength = 0;
};

/// Another player's lineup, as the arena hands it to the lineup screens.
struct OtherLineup {
    std::map<MinisterKey, OtherMinister> other_mBattleArray;
    Lineup other_ministerBattleArray;
    Reinforcements other_reinforcements;
    std::vector<LineupConsort> other_bBattleArray;
    OtherPlayerInfo other_playerInfo;
};

}  // namespace palace
