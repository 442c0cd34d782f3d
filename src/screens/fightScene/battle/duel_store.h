#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "rules/battle/rival.h"

namespace palace::fightScene {

/// The first minister of a lineup, who stands for its owner in the list of opponents.
struct DuelLeader {
    int imgId = 0;
    std::string name;
    int level = 1;
};

struct DuelOpponent {
    std::int64_t id = 0;
    std::string name;
    int level = 1;
    battle::Rival rival;
    double winRate = 0;  ///< per cent

    /// Nothing for an empty lineup.
    [[nodiscard]] std::optional<DuelLeader> leader(const Tables& tables) const;
};

/// The latest state of the strategy duel. It lives in `rt.features`, so a restart forgets it.
class DuelStore {
public:
    /// Takes over the fields that the reply has. Throws `JsonError`, and has then changed nothing.
    void setEnemyData(const Tables& tables, const JsonReader& reply);
    [[nodiscard]] bool isEnemyExist() const { return isStored_; }

    /// Challenges left today.
    [[nodiscard]] int getFightTimes() const { return times_; }
    void decreaseTimes();
    /// The player's own, as a defender, in per cent.
    [[nodiscard]] double getWinRate() const { return defendWinRate_; }
    [[nodiscard]] const std::vector<DuelOpponent>& opponents() const { return opponents_; }

private:
    bool isStored_ = false;
    int times_ = 0;
    double defendWinRate_ = 0;
    std::vector<DuelOpponent> opponents_;
};

}  // namespace palace::fightScene
