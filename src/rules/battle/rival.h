#pragma once

#include <vector>

#include "base/json_reader.h"
#include "rules/battle/fight_info.h"
#include "rules/stat_input.h"

namespace palace::battle {

/// Another player's minister.
struct RivalMinister {
    MinisterKey uid{};
    MinisterStatInput stats{};  ///< without the owner's science and consort ranks, which the set-up adds
    int skill = 0;
    int guanzhiNum = 0;  ///< opened offices
    int gemImage = 0;    ///< 0 when no gem is worn
    int gemLevel = 0;
};

/// Another player's side, as the store of an arena, strategy-duel or in-law opponent hands it to the battle.
struct Rival {
    Lineup lineup{};
    Reinforcements reinforcements{};
    std::vector<RivalMinister> ministers{};
    std::vector<Consort> consorts{};
    MainAttributes bTitle_mAtt{};  ///< fractions, not per cent
    std::vector<int> scienceLv{};

    /// Null for an empty slot, and for a uid that no row has.
    [[nodiscard]] const RivalMinister* minister(LineupSlot uid) const;
};

/// Reads a minister row of an opponent in a reply. Throws `JsonError`.
RivalMinister readRivalMinisterRow(const Tables& tables, const JsonReader& json);

}  // namespace palace::battle
