#pragma once

#include <optional>
#include <vector>

#include "rules/awards/award_card.h"
#include "rules/state/player_state.h"

namespace palace {

/// A reward or a cost of an exchange. A gem's `id` is its kind, and `gemImage` its picture.
struct ExchangeEntry {
    AwardCard card;
    std::optional<int> gemImage;

    bool operator==(const ExchangeEntry&) const = default;
};

/// One exchange on offer, with how often the player has made it.
struct ExchangeOffer {
    int id = 0;
    ExchangeEntry reward;
    int limit = 0;
    int timesDone = 0;
    std::vector<ExchangeEntry> costs;

    /// A limit of 0 or less leaves none: no value stands for an unlimited exchange.
    [[nodiscard]] int left() const { return limit - timesDone; }

    bool operator==(const ExchangeOffer&) const = default;
};

/// What the player holds of a cost: items, gold, silver, or gems of its kind, worn or not. Nothing of another type.
Amount exchangeHolding(const PlayerState& state, const AwardCard& cost);
/// Whether every cost is held in full.
bool canPayExchange(const PlayerState& state, const std::vector<ExchangeEntry>& costs);
/// Takes the costs, which must be affordable. Gems of a kind go unworn ones first, in the order of their keys; a worn
/// one that goes leaves its wearer's slot empty.
void payExchange(PlayerState& state, const std::vector<ExchangeEntry>& costs);

}  // namespace palace
