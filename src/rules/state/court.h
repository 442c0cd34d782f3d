#pragma once

#include <array>
#include <vector>

#include "base/duration.h"
#include "rules/ids.h"

namespace palace {

struct King {
    int level = 1;
    int stamina = 0;
    Amount experience = 0;  ///< within the level
    Amount silver = 0;
    Amount prosperity = 0;
    int diplomacy = 0;
    double exploit = 0;  ///< earned by affairs and spent on offices, at unrounded prices; screens show its whole part

    bool operator==(const King&) const = default;
};

/// Gold ingots, and what buying them has earned.
struct Cost {
    Amount gold = 0;
    int VIPlv = 0;
    bool isDouble = false;  ///< the first recharge is still to be doubled
    double rechargeRMB = 0;
    Amount buyGoldCount = 0;

    bool operator==(const Cost&) const = default;
};

struct Rank {
    Amount nationalStrength = 0;  ///< as last reported to the server
    Amount reserved = 0;
    Amount arenaPoints = 0;

    bool operator==(const Rank&) const = default;
};

struct Blessing {
    bool bought = false;
    Seconds endTime = 0;

    [[nodiscard]] bool inForce(Seconds now) const { return bought && now < endTime; }
    bool operator==(const Blessing&) const = default;
};

struct BlessingBuff {
    Blessing buff_small;
    Blessing buff_big;

    bool operator==(const BlessingBuff&) const = default;
};

/// The config ids ever owned, in the order of their arrival.
struct Gallery {
    std::vector<int> beauties;
    std::vector<int> ministers;

    bool operator==(const Gallery&) const = default;
};

struct Levy {
    int times = 0;            ///< levies available now
    Seconds time1 = 0;        ///< when the current period began
    int compelLevyTimes = 0;  ///< forced levies left today
    int timesMax = 5;
    int compelLevyTimesMax = 5;

    bool operator==(const Levy&) const = default;
};

struct ShopPrice {
    int id = 0;  ///< an item, or a draw
    Amount gold = 0;
    bool listed = false;  ///< on the shelves of the item shop

    bool operator==(const ShopPrice&) const = default;
};

struct DrawTier {
    static constexpr Seconds noCooldown = -1;

    Seconds time1 = noCooldown;  ///< when the cooldown of the free draw began
    int timesDay = 0;            ///< free draws used today; the first tier alone counts them

    bool operator==(const DrawTier&) const = default;
};

struct Mall {
    std::array<DrawTier, 3> examination{DrawTier{}, DrawTier{}, DrawTier{.time1 = 0}};

    bool operator==(const Mall&) const = default;
};

}  // namespace palace
