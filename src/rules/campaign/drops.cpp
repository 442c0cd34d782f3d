/*
 * Rolls a stronghold's drops into award cards, one independent roll per drop, and picks the drop
 * to advertise.
 */
#include "rules/campaign/drops.h"

namespace palace::campaign {

std::vector<AwardCard> DropRoller::rollDrops(const std::vector<Drop>& drops, Random& random, std::int64_t now) {
    constexpr int warmUpDraws = 3;
    std::vector<AwardCard> dropped;
    for (const Drop& drop : drops) {
        // A new roller seeds its first drop with now + 2000 and the next with now + 3000. The
        // counter carries on between calls, so the roller must outlive a single fight.
        dropSeedCounter_ += seedStep;
        random.seed(static_cast<std::uint64_t>(now + dropSeedCounter_));
        for (int i = 0; i < warmUpDraws; ++i) random.fraction();
        if (random.roll(100) <= drop.chance) dropped.push_back({.type = drop.type, .id = drop.id, .count = 1});
    }
    return dropped;
}

std::optional<Drop> notableDrop(const StrongholdRow& stronghold) {
    for (const AwardType type : {AwardType::Beauty, AwardType::Item, AwardType::Goods}) {
        const auto drop = std::ranges::find(stronghold.drops, type, &Drop::type);
        if (drop != stronghold.drops.end()) return *drop;
    }
    return std::nullopt;
}

}  // namespace palace::campaign
