#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/duration.h"
#include "platform/scene/scene.h"
#include "rules/ids.h"

// The pirate invasion's own scenes. Each returns to the events hub, which opens the invasion's page anew.
namespace palace::activity {

/// The invasion as its page was built from the server's word.
struct InvasionInfo {
    std::string star_time;
    std::string end_time;
    int kingLv = 0;
    std::string killName;
    std::vector<std::string> rankName;
    int IsKilled = 0;
};

/// One line of the battle report: who struck, and for how much.
struct ReportRow {
    std::string name;
    std::string damage;
};

/// One prize as the server lists it. Only shown: what a claim grants comes in its reply.
struct PrizeRow {
    int type = 0;
    int id = 0;
    Amount count = 0;
    std::string name;  ///< of a gift
};

/// The battlefield as the server hands it over.
struct BattleInfo {
    Amount myTotalDamage = 0;
    double Percent = 1;
    Amount costGold = 5;
    Seconds ReliveTime = 20;
    std::string HarmTime;
    std::vector<ReportRow> Report;
    // From the latest blow
    int IsKilled = 0;
    int IsKiller = 0;
    Amount Harm = 0;
    Amount RoleHarm = 0;
    int RoleRank = 0;
    std::vector<PrizeRow> KillReward;
    std::vector<PrizeRow> Reward;
    Amount BossAttack = 999999;
};

struct RankRow {
    int place = 0;
    std::string name;
    std::string damage;
};

struct RankInfo {
    int playerRank = 0;
    Amount damageValues = 0;
    /// An empty row of the server's stays, and takes no line.
    std::vector<std::optional<RankRow>> BattleRank;
};

namespace scene {
inline constexpr SceneId<BattleInfo> pirateBattlefield{"activity.wokou.wokouInvade_battlefield"};
inline constexpr SceneId<InvasionInfo> piratePrizes{"activity.wokou.wokouInvade_prize"};
inline constexpr SceneId<RankInfo> pirateRanking{"activity.wokou.wokouInvade_rank"};
}  // namespace scene

}  // namespace palace::activity
