#pragma once

#include "rules/contributions.h"

namespace palace {

struct MinisterStats {
    Attributes att{};  ///< may hold fractions
    Amount power = 0;
    Amount minPower = 0;    ///< with the office's grade raising the attack alone
    bool tampered = false;  ///< see `isTampered`; never set for another player's minister
};

MinisterStats getMinisterAllAtt(const Tables& tables, const MinisterStatInput& minister);

/// All zeros for a key that names no minister.
MinisterStats getMinisterAllAtt(const Tables& tables, const PlayerState& state, MinisterKey key);

/// Everything but `ministerBasicAtt`.
Attributes getAerwaiAtt(const Tables& tables, const MinisterStatInput& minister);
Attributes getAerwaiAtt(const Tables& tables, const PlayerState& state, MinisterKey key);

}  // namespace palace
