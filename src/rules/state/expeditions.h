#pragma once

#include <compare>
#include <vector>

#include "base/duration.h"
#include "rules/awards/award_card.h"

namespace palace {

/// The next stronghold to beat. A chapter past the last one means that all are cleared.
struct CampaignProgress {
    int chapter = 1;
    int stronghold = 1;

    auto operator<=>(const CampaignProgress&) const = default;
};

/// Today's fights at each of a chapter's limited strongholds, in stronghold order.
using StrongholdCounts = std::vector<int>;
inline constexpr std::size_t strongholdCountsPerChapter = 4;

struct Dock {
    Seconds goSeaTime = 0;  ///< when the ship sailed
    int seaNum = 0;         ///< the sea it sailed to

    bool operator==(const Dock&) const = default;
};

struct SeaBoardRow {
    AwardCard award{};  ///< its count is the target
    Amount progress = 0;

    bool operator==(const SeaBoardRow&) const = default;
};

/// A sea's guaranteed award, whose progress is 2 once it is obtained, and then its collection.
using SeaBoard = std::vector<SeaBoardRow>;

}  // namespace palace
