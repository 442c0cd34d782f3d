#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "rules/battle/fight.h"

namespace palace::battle {

/// A fight that is still undecided after this round is lost.
inline constexpr int lastRound = 20;

/// The turn engine. Whoever shows the fight asks for a step, plays its events, and asks again after its `length`.
class Battle {
public:
    /// The tables and the generator must outlive the battle.
    Battle(const Tables& tables, FightInfo info, Random& random);

    /// Runs up to and including the next thing that takes time to show, which is one action at most.
    /// `now` is the clock in whole seconds, from which status rolls reseed the generator.
    /// The last step holds `FightEnds`; any after it is empty.
    Step step(Seconds now);

    /// Nothing until the step that ends the fight has been taken.
    [[nodiscard]] std::optional<Result> result() const { return result_; }
    [[nodiscard]] const FightInfo& fightInfo() const { return fight_.info; }
    [[nodiscard]] int roundNum() const { return fight_.roundNum; }

private:
    /// One entry of a round's order.
    struct Position {
        enum class Kind { Turn, OwnSkill, RankSkill, Reinforcement };

        Kind kind;
        Side side;
        Slot slot = 0;
    };

    /// Each stage names the next, and returns how long to wait for it: nothing to go on at once.
    using Wait = std::optional<Delay>;
    using Stage = Wait (Battle::*)();

    Wait fightStep();
    Wait nextAttacker();
    Wait takeTurn();
    Wait chooseAction();
    Wait useSkill();

    void planRound(Side opener);
    Wait newRound();
    Wait startTurn(Slot slot);
    void endLastTurn();
    Wait consortPass(const Position& position);
    Wait enterReinforcement(const Position& position);
    void dismissReinforcements();
    [[nodiscard]] std::optional<Result> checkFightEnd() const;

    Fight fight_;
    Stage next_ = &Battle::fightStep;
    std::vector<Position> attackOrder_;
    std::size_t orderPos_ = 0;  ///< positions begun in this round
    bool owesTick_ = false;     ///< the statuses of the fighter in `attackIndex` have not yet aged by his turn
    std::optional<Consort> chosenConsort_;
    std::optional<Result> result_;
};

/// Plays the rest of a fight unseen. Its clock starts at `now` and advances by the steps' lengths at speed 1.
Result runToEnd(Battle& battle, Seconds now);

}  // namespace palace::battle
