#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "base/json_reader.h"
#include "core/net/steps.h"
#include "platform/display/group.h"
#include "platform/scene/scene_manager.h"
#include "rules/battle/events.h"
#include "rules/battle/setup.h"

namespace palace {

/// A fight that has been played to its end. The battle scene stays until whoever is handed this leads on.
struct FinishedFight {
    battle::Result result;
    const battle::FightInfo& info;  ///< the board as the fight left it; gone with the scene
    Group& view;                    ///< the battle scene, on which a result panel or a retry box may be laid

    [[nodiscard]] bool isWon() const { return result == battle::Result::Won; }
};

/// A fight's mode lives only here, so that no later fight can inherit it.
struct BattleParams {
    battle::Encounter encounter{};
    /// Called once, when the closing veil has faded. Never called when the scene is left in mid-fight.
    std::function<void(const FinishedFight&)> onFinished{};
};

/// An accepted arena challenge.
struct ArenaChallenge {
    battle::Rival rival{};
    std::int64_t opponentId = 0;
    int isPlayer = 0;
    std::string name{};
    int level = 1;
    int rankOnWin = 0;     ///< the better of the player's rank and the opponent's
    ReadPart setPaiwei{};  ///< reads the reply to the result report
};

namespace scene {
inline constexpr SceneId<BattleParams> battle{"fightScene.fightScene"};
}  // namespace scene

}  // namespace palace
