#pragma once

#include <optional>
#include <string>

#include "ui/controls.h"
#include "ui/scenes/battle_scenes.h"
#include "ui/view.h"

namespace palace::fightScene {

struct Contestant {
    std::optional<battle::Fighter> leader;  ///< the first of the lineup, alive or not
    std::string name;
    int level = 1;
};

/// What every result panel shows.
struct Matchup {
    bool isWon = false;
    Contestant own;
    Contestant enemy;
};

Matchup matchupOf(const Game& game, const FinishedFight& fight, const std::string& enemyName, int enemyLevel);

/// The two leaders on a victory's or a defeat's ground. A press anywhere removes it and continues.
class ResultPanel : public View {
public:
    ResultPanel(Parent parent, Game& game, const Matchup& matchup, Callback onContinue);

    /// `piece` is the item won, or 0.
    void showDuelResult(Amount points, int piece);
    void showArenaWin(Amount points, int rank);
    void showContinueHint();

private:
    void addContestant(const Contestant& contestant, double x);
    void addPoints(TextId label, const std::string& gain);

    bool isWon_;
    Handle<Group> sheet_;
};

}  // namespace palace::fightScene
