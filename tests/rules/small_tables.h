#pragma once

#include <gtest/gtest.h>

#include "rules/state/player_state.h"
#include "rules/tables/tables.h"

namespace palace {

/// Tables small enough to work out every result by hand. Minister and beauty n have n + 2 stars.
Tables smallTables();

class RulesTest : public testing::Test {
protected:
    static constexpr int threeStars = 1;
    static constexpr int fourStars = 2;
    static constexpr int fiveStars = 3;

    /// Gains a card under the key that equals its config id.
    Minister& ownMinister(int configId);
    Beauty& ownBeauty(int configId);

    Tables tables = smallTables();
    PlayerState state;
};

}  // namespace palace
