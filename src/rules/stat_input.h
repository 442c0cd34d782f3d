#pragma once

#include <array>
#include <optional>
#include <vector>

#include "rules/state/player_state.h"
#include "rules/tables/tables.h"

namespace palace {

/// Everything that a minister's attributes follow from. Another player's minister is described by filling one in.
struct MinisterStatInput {
    int ministerid = 0;
    int lv = 1;
    int breakThroughLv = 0;
    int breakStarLevel = 0;
    int position = 0;
    std::array<Goods, goodsKinds> equipment{};  ///< in the order of the kinds; id 0 is an empty slot
    std::vector<Strategy> strategyList{};
    MainAttributes fosterAddAtt{};
    std::vector<GemEffect> majorAtt{};
    std::vector<GemEffect> additiveAtt{};
    Attributes science{};          ///< the owner's, from `scienceEffect`
    MainAttributes bTitle_mAtt{};  ///< the fractions of all the owner's consort ranks
};

/// Describes one of the player's ministers, or a changed copy of one. A slot that names nothing owned is empty.
MinisterStatInput ministerStatInput(const Tables& tables, const PlayerState& state, const Minister& minister);

}  // namespace palace
