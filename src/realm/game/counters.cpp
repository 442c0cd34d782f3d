/*
 * Funnels raising, reaching and setting a counter into one call to the rules, which gets the final
 * value.
 */
#include "realm/game/counters.h"

#include "rules/achievement.h"

namespace palace::realm {

void raiseCounter(Context& context, Counter counter, Amount by) {
    // A negative amount changes nothing, as reachCounter keeps the higher value.
    reachCounter(context, counter, context.player.counter(counter) + by);
}

void reachCounter(Context& context, Counter counter, Amount value) {
    setCounter(context, counter, std::max(value, context.player.counter(counter)));
}

void setCounter(Context& context, Counter counter, Amount value) {
    palace::setCounter(context.tables, context.player, counter, value);
}

}  // namespace palace::realm
