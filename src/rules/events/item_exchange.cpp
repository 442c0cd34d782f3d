/*
 * Checks and takes the costs of an exchange from the player's state. Call canPayExchange before
 * payExchange, which subtracts without testing the holdings again. Handing out the reward is left
 * to the caller.
 */
#include "rules/events/item_exchange.h"

#include <algorithm>
#include <ranges>

namespace palace {

namespace {

/// Unworn gems of the kind first, each group in the order of its keys.
std::vector<GemKey> gemsToGive(const PlayerState& state, int kind) {
    std::vector<GemKey> keys;
    // Two passes over the gems, first those without a wearer, put worn gems at the end, so they go
    // only when the unworn ones do not suffice.
    for (const bool worn : {false, true}) {
        for (const auto& [key, gem] : state.gem) {
            if (gem.id == kind && gem.wearer.has_value() == worn) keys.push_back(key);
        }
    }
    return keys;
}

void giveGems(PlayerState& state, int kind, Amount count) {
    // The keys are collected before the first erase, so removing gems from the map does not
    // disturb this loop.
    for (const GemKey key : gemsToGive(state, kind) | std::views::take(count)) {
        const auto gem = state.gem.find(key);
        if (const auto wearer = gem->second.wearer) {
            const auto minister = state.userMinister.find(*wearer);
            // The slot is cleared only if it still names this gem; a minister who holds another
            // one keeps it.
            if (minister != state.userMinister.end() && minister->second.gem == key) minister->second.gem.reset();
        }
        state.gem.erase(gem);
    }
}

}  // namespace

Amount exchangeHolding(const PlayerState& state, const AwardCard& cost) {
    switch (cost.type) {
        case AwardType::Item: return state.treasure.count(cost.id);
        case AwardType::Gold: return state.cost.gold;
        case AwardType::Silver: return state.king.silver;
        case AwardType::Gem:
            return std::ranges::count_if(state.gem, [&](const auto& entry) { return entry.second.id == cost.id; });
        // Other types count as 0 held, so canPayExchange refuses a positive cost of such a type.
        default: return 0;
    }
}

bool canPayExchange(const PlayerState& state, const std::vector<ExchangeEntry>& costs) {
    return std::ranges::all_of(
        costs, [&](const ExchangeEntry& cost) { return exchangeHolding(state, cost.card) >= cost.card.count; });
}

void payExchange(PlayerState& state, const std::vector<ExchangeEntry>& costs) {
    for (const ExchangeEntry& entry : costs) {
        const AwardCard& cost = entry.card;
        switch (cost.type) {
            case AwardType::Item: state.treasure.take(cost.id, cost.count); break;
            case AwardType::Gold: state.cost.gold -= cost.count; break;
            case AwardType::Silver: state.king.silver -= cost.count; break;
            case AwardType::Gem: giveGems(state, cost.id, cost.count); break;
            default: break;
        }
    }
}

}  // namespace palace
