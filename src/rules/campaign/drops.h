#pragma once

#include <cstdint>

#include "base/random.h"
#include "rules/campaign/campaign_tables.h"

namespace palace::campaign {

/// Rolls each drop with a seed of its own, so that two fights within one second still differ.
class DropRoller {
public:
    /// `now` is the device's clock, in seconds.
    std::vector<AwardCard> rollDrops(const std::vector<Drop>& drops, Random& random, std::int64_t now);

private:
    static constexpr std::int64_t seedStep = 1000;
    std::int64_t dropSeedCounter_ = seedStep;
};

/// The drop that a stronghold's row advertises: its first beauty, or else item, or else piece of equipment.
std::optional<Drop> notableDrop(const StrongholdRow& stronghold);

}  // namespace palace::campaign
