#pragma once

#include <optional>

#include "rules/harem/consort_tables.h"
#include "rules/state/player_state.h"
#include "rules/tables/tables.h"

// Talking, playing and giving gifts to the beauty of a palace, up to three times a day with a cooldown between.
// The cooldown is kept on the engine's running clock, less the seconds known to have been spent suspended.
namespace palace::harem {

/// The paid-in-gold value of `Type` and `GoodsType` fields.
inline constexpr int goldGoodsType = -10;

/// The seconds still to wait before the next interaction; 0 or less when it may begin.
Seconds interactionCooldownLeft(const Palace& palace, Seconds engineSeconds, Seconds suspended);

/// When the next interaction may begin, on the same scale as the check above, so that time suspended before
/// the interaction does not shorten the wait after it.
Seconds interactionCooldownEnd(const Tables& tables, Seconds engineSeconds, Seconds suspended);

enum class InteractionBar { None, NoneLeft, CoolingDown };
InteractionBar interactionBar(const Palace& palace, Seconds engineSeconds, Seconds suspended);

/// How an interaction is paid, as the request names it.
struct InteractionPayment {
    int type = 0;                 ///< -1 talk, -2 silver, 2 consort gifts, -10 gold
    std::optional<Amount> num{};  ///< silver, gifts or gold; nothing for a talk
};

/// `giftPrice` is the gold price of one consort gift, for a gift paid in gold.
InteractionPayment interactionPayment(const ConsortTables& tables, Interaction kind, bool inGold, Amount giftPrice);

/// Uses one interaction, starts the cooldown and adds the kind's intimacy and etiquette. Charging is the caller's.
void applyInteraction(const Tables& tables, PlayerState& player, int position, Interaction kind, Seconds cooldownEnd);

}  // namespace palace::harem
