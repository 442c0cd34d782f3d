#pragma once

#include <optional>
#include <vector>

#include "rules/battle/fighter.h"
#include "rules/battle/slots.h"
#include "rules/science.h"

namespace palace::battle {

/// Numbered as the login reply's list of backgrounds is.
enum class Mode { Campaign = 1, Arena, StrategyDuel, InLawDuel, Instance, Conquest };

/// A seated beauty, who may step in at the end of a round.
struct Consort {
    int beautyid = 0;
    int lv = 1;
    int breakThroughLv = 0;
    double addAtt = 0;   ///< the charm that her palace adds
    int titleId = 1;     ///< her rank
    int titleSkill = 0;  ///< 0 for none
    int starLevel = 1;   ///< with her star-ups
};

/// A minister who waits off the board, and takes one turn in each of his rounds.
struct Reinforcement {
    Fighter fighter;
    std::vector<int> rounds;
};

/// An effect that a list lacks adds nothing.
double valueOrZero(const Table<double>& values, int id);

/// What a side has besides its lineup.
struct Support {
    std::vector<Consort> consorts{};
    std::vector<Reinforcement> reinforcements{};  ///< the first who is due enters
    ScienceEffects science{};

    /// The fraction by which skills, a consort's heal included, lose their effect on this side's fighters.
    [[nodiscard]] double scienceDamageCut() const;
    /// In per cent points, as the next is.
    [[nodiscard]] double consortChanceAdd() const;
    [[nodiscard]] double skillChanceAdd(int skillId) const;
};

/// The board and both sides of one fight.
struct FightInfo {
    Mode mode = Mode::Campaign;
    Side openingSide = Side::Own;  ///< of round 1; the player opens every later round
    int kingLevel = 1;
    bool isDataError = false;  ///< the player's state failed its integrity check
    BySlot<std::optional<Fighter>> fighters{};
    Support own{};
    Support enemy{};

    /// Throws for an empty slot.
    [[nodiscard]] Fighter& operator[](Slot slot) { return fighters[slot].value(); }
    [[nodiscard]] const Fighter& operator[](Slot slot) const { return fighters[slot].value(); }

    [[nodiscard]] const Support& support(Side side) const { return side == Side::Own ? own : enemy; }
    [[nodiscard]] bool isAlive(Slot slot) const { return fighters[slot] && fighters[slot]->isAlive(); }
    /// Nobody of its lineup stands. A reinforcement does not count.
    [[nodiscard]] bool isBeaten(Side side) const;
};

}  // namespace palace::battle
