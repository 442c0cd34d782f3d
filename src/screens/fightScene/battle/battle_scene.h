#pragma once

#include "platform/display/held.h"
#include "rules/battle/battle.h"
#include "screens/fightScene/battle/board.h"
#include "ui/scenes/battle_scenes.h"

namespace palace::fightScene {

/// Plays one fight, a step at a time. Everything that waits belongs to it, so leaving it ends the fight unreported.
class BattleScene : public Screen {
public:
    BattleScene(Parent parent, Game& game, const BattleParams& params);

private:
    void addBackground();
    void playIntro();
    void fightStep();
    void closeFight(battle::Result result);
    void handOver(battle::Result result);

    battle::Battle battle_;
    Held<std::function<void(const FinishedFight&)>> onFinished_{*this};
    Handle<Board> board_;
};

}  // namespace palace::fightScene
