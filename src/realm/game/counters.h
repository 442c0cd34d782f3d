#pragma once

#include "realm/game/context.h"

namespace palace::realm {

// Each also marks the achievement stages that the counter has now reached.

void raiseCounter(Context& context, Counter counter, Amount by = 1);

/// For a counter of levels or the like: keeps the highest value seen.
void reachCounter(Context& context, Counter counter, Amount value);

/// For a counter that tells the latest of something, as the level of the card raised last: it may fall.
void setCounter(Context& context, Counter counter, Amount value);

}  // namespace palace::realm
