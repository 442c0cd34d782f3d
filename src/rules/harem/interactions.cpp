/*
 * Tells whether an interaction may begin, how it is paid, and what it changes. The end of a
 * cooldown from `interactionCooldownEnd` goes through `applyInteraction` into the palace, where
 * `interactionBar` later checks it against the same clock.
 */
#include "rules/harem/interactions.h"

#include "rules/harem/palaces.h"

namespace palace::harem {
namespace {

constexpr int talkType = -1;
constexpr int silverType = -2;

}  // namespace

Seconds interactionCooldownLeft(const Palace& palace, Seconds engineSeconds, Seconds suspended) {
    // With 100 engine seconds, 20 suspended and a cooldown of 60, the stored end is 180; at 130
    // and 20, 30 seconds remain.
    return palace.nextInteraction - engineSeconds - suspended;
}

Seconds interactionCooldownEnd(const Tables& tables, Seconds engineSeconds, Seconds suspended) {
    return engineSeconds + suspended + tables.coolingTime.haremHudong;
}

InteractionBar interactionBar(const Palace& palace, Seconds engineSeconds, Seconds suspended) {
    // Tested first, so a palace with no interactions left reports that even while its cooldown
    // runs.
    if (palace.interactionsLeft <= 0) return InteractionBar::NoneLeft;
    if (interactionCooldownLeft(palace, engineSeconds, suspended) > 0) return InteractionBar::CoolingDown;
    return InteractionBar::None;
}

InteractionPayment interactionPayment(const ConsortTables& tables, Interaction kind, bool inGold, Amount giftPrice) {
    const InteractionRow& row = tables.interactAdd.at(static_cast<int>(kind));
    switch (kind) {
        case Interaction::Talk: return {talkType};
        case Interaction::Play: return {silverType, row.cost};
        case Interaction::Gift:
            // A cost of 2 gifts at a price of 50 comes to 100 gold.
            if (inGold) return {goldGoodsType, row.cost * giftPrice};
            return {item::consortGift, row.cost};
    }
    return {};
}

void applyInteraction(const Tables& tables, PlayerState& player, int position, Interaction kind, Seconds cooldownEnd) {
    const InteractionRow& row = tables.get<ConsortTables>().interactAdd.at(static_cast<int>(kind));
    // Positions count from 1, and the palace must have a beauty seated. The remaining count is not
    // checked here.
    Palace& palace = player.palaceList.at(static_cast<std::size_t>(position - 1));
    palace.nextInteraction = cooldownEnd;
    --palace.interactionsLeft;
    Beauty& beauty = player.userBeauty.at(palace.beauty.value());
    beauty.intimacy += row.intimacy;
    beauty.etiquetteExp += row.etiquette;
}

}  // namespace palace::harem
