#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/net/request_layer.h"
#include "rules/rank/worship.h"

namespace palace::rankings {

struct RankRow {
    std::string name;
    std::string value;
    int rank = 0;
};

/// The rankings as the server sends them, for the scene's life: by national power, by battles and by beauties.
struct Rankings {
    std::array<std::vector<RankRow>, 3> lists;
    std::array<int, 3> ownRanks{};  ///< 0 when not ranked
    std::array<std::string, 3> ownValues;
    /// By ranking: 0 while the player may still worship in it. The server may send more entries than there are tabs.
    std::vector<int> WorshipStatus;

    [[nodiscard]] bool canWorship(RankTab tab) const;
};

/// The name that a worship thanks: one of the other players' rows, drawn as a whole number from 1 to their count.
/// A ranking without another player gives an empty name; the gain stands all the same.
std::string worshippedName(const std::vector<RankRow>& rows, std::string_view ownName, Random& random);

/// Loads the ministers, beauties and items, reports the national strength, and then asks for the rankings.
void loadRankings(Game& game, Then<Rankings> then);

/// Worships in one ranking with a gain drawn here; `then` has the gain, once the player state holds it.
void worship(Game& game, RankTab tab, Then<WorshipGain> then);

}  // namespace palace::rankings
