#pragma once

#include <optional>

#include "rules/state/player_state.h"
#include "rules/tables/tables.h"

// Opening palaces and raising their levels on builders. Each change here is the one that a confirmed command makes.
namespace palace::harem {

/// Below it no palace can be upgraded.
inline constexpr int upgradeKingLevel = 9;

/// What the next palace costs, in silver or else in gold; nothing when every site is built.
struct OpeningPrice {
    Amount silver = 0;
    Amount gold = 0;
};
std::optional<OpeningPrice> openingPrice(const Tables& tables, const PlayerState& player);

/// Appends the next palace: level 1, empty, with a full day of interactions.
void openPalace(PlayerState& player, Amount silverPaid, Amount goldPaid);

int idleBuilders(const PlayerState& player);
/// The first idle builder in list order.
std::optional<std::size_t> firstIdleBuilder(const PlayerState& player);

/// Whether a palace offers an upgrade. One that has a builder already offers none, even once its time has run:
/// a second upgrade would take the first builder's palace from it.
bool canOfferUpgrade(const Tables& tables, const PlayerState& player, const Palace& palace);

/// The seconds that a palace's running upgrade still needs; 0 or less once it may be finished.
Seconds upgradeTimeLeft(const Tables& tables, const PlayerState& player, const Palace& palace, Seconds serverNow);

void startUpgrade(const Tables& tables, PlayerState& player, int position, std::size_t builder, Seconds serverNow);

/// Frees the builder and raises the level, with the charm bonus of the beauty seated there.
void finishUpgrade(const Tables& tables, PlayerState& player, int position);

/// The palace that a builder works on; nothing when it is idle.
Palace* palaceOfBuilder(PlayerState& player, int queueId);

}  // namespace palace::harem
