#pragma once

#include <memory>

#include "core/net/request_layer.h"
#include "screens/warriorScene/arena_store.h"

namespace palace {
struct OtherLineup;
}

namespace palace::arena {

/// Reads the ranking of the reply to an entry or to a fight's report, and returns the step that keeps it.
std::function<void()> readRanking(Game& game, const Reply& reply);

enum class Payment { FreeChallenge, Item, Gold };

/// In gold; nothing when the server has named no price.
std::optional<Amount> extraChallengePrice(const Game& game);

/// Pays, and enters the fight.
void sendChallenge(Game& game, const ArenaEntry& target, Payment payment);

/// Fetches a player's lineup.
void viewLineup(Game& game, const ArenaEntry& entry, Then<std::shared_ptr<const OtherLineup>> then);

void refreshPoints(Game& game, Then<> then);
void loadOffers(Game& game, Then<Offers> then);
void sendExchange(Game& game, const Offer& offer, Then<> then);
void claimRankAward(Game& game, const Offer& award, Then<> then);
void loadReports(Game& game, Then<std::vector<Report>> then);

}  // namespace palace::arena
