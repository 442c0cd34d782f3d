#pragma once

#include <array>
#include <optional>
#include <vector>

#include "base/duration.h"
#include "rules/ids.h"

namespace palace {

/// One value each for attack, defence and troops.
using MainAttributes = std::array<double, basicAttributes.size()>;

struct Minister {
    int id = 0;     ///< a row of the `minister` table
    int skill = 0;  ///< granted by an office
    int lv = 1;
    Amount experience = 0;  ///< within the level
    Attributes att{};       ///< as the server keeps it; what he fights with is `getMinisterAllAtt`
    int starLevel = 1;      ///< of the config row
    int breakThroughLv = 0;
    int breakStarLevel = 0;                          ///< stars gained by star-ups
    std::array<std::optional<GoodsKey>, 3> goods{};  ///< see `goodsOfKind`
    std::optional<GemKey> gem{};
    std::array<std::optional<StrategyKey>, 8> strategy{};
    Amount exploitCount = 0;  ///< earned in all through government affairs
    Amount exploit = 0;
    int position = 0;  ///< the current office
    std::vector<int> openPositions{};
    int fosterTimes = 0;  ///< foster rolls left
    MainAttributes fosterAddAtt{};

    [[nodiscard]] int totalStar() const { return starLevel + breakStarLevel; }

    /// The slot for equipment of kind 1 to 3.
    std::optional<GoodsKey>& goodsOfKind(int kind) { return goods.at(static_cast<std::size_t>(kind - 1)); }
    [[nodiscard]] std::optional<GoodsKey> goodsOfKind(int kind) const {
        return goods.at(static_cast<std::size_t>(kind - 1));
    }

    bool operator==(const Minister&) const = default;
};

using LineupSlot = std::optional<MinisterKey>;
using Lineup = std::array<LineupSlot, 6>;  ///< the front row, then the back row
using Reinforcements = std::array<LineupSlot, 3>;

struct AffairQueue {
    int affairId = 0;
    std::optional<MinisterKey> minister{};
    Seconds startTime = 0;

    bool operator==(const AffairQueue&) const = default;
};

struct GovernmentAffairs {
    int times = 0;  ///< dispatches left today
    int maxTimes = 0;
    std::vector<AffairQueue> government{};

    bool operator==(const GovernmentAffairs&) const = default;
};

/// Where a minister list opens.
struct ListOptions {
    int page = 1;
    double scroll_y = 0;

    bool operator==(const ListOptions&) const = default;
};

}  // namespace palace
