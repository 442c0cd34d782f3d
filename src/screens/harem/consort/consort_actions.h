#pragma once

#include <optional>

#include "base/duration.h"
#include "core/net/request_layer.h"
#include "rules/achievement.h"
#include "rules/harem/consort_tables.h"
#include "rules/harem/interactions.h"
#include "rules/ids.h"

// Talking to, playing with and giving to the consort of a palace, and favouring her.
namespace palace::harem {

/// How long a confirmed interaction's picture shows before the panel goes and its effects are drawn.
inline constexpr Millis interactionShown = 2000ms;

/// An interaction that the server has confirmed.
struct ConfirmedInteraction {
    int position = 0;
    Interaction kind = Interaction::Talk;
    InteractionPayment payment;
};

/// What a kind sends: its payment (gold for a gift when `inGold`), and whether the player can afford it.
InteractionPayment paymentOf(const Game& game, Interaction kind, bool inGold);

/// Asks to interact with the beauty of the palace at `position`. Once the server confirms, `keepInteraction` runs.
void sendInteraction(Game& game, int position, Interaction kind, bool inGold, Then<ConfirmedInteraction> then);

/// Uses one of the palace's interactions, starts its cooldown, adds its intimacy and etiquette and charges it.
void keepInteraction(Game& game, const ConfirmedInteraction& interaction);

/// What a confirmed favour gave.
struct FavourResult {
    BeautyKey beauty;
    int intimacy = 0;          ///< spent, and gained as experience
    std::optional<Sex> child;  ///< of the child born, stored in the nursery
    int imageNumber = 1;       ///< of the child's portrait
    int diplomacyGain = 0;     ///< from the birth
    /// The favours are counted as the reply comes; what that made claimable is announced as the display ends.
    Reached favoursReached;
};

/// Spends the beauty's intimacy as her experience and, with a free nursery seat, a chance of a child.
void giveFavour(Game& game, BeautyKey key, Then<FavourResult> then);

}  // namespace palace::harem
