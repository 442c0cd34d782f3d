#pragma once

#include "base/random.h"
#include "rules/tables/tables.h"

namespace palace::promotion {

inline constexpr int firstTier = 1;
inline constexpr int topTier = 3;
/// Every so many draws of the top tier, one is sure to be a rare minister.
inline constexpr int guaranteedDraw = 10;
/// A draw's `Type` is its tier and this.
inline constexpr int drawTypeBase = 99;

/// A star level by the tier's weights.
int rollStar(const Tables& tables, int tier, Random& random);
/// One of the ministers of that star level who can be drawn.
int pickMinister(const Tables& tables, int star, Random& random);
/// The draw as the client makes it, which keeps five stars for VIPs.
int rollMinister(const Tables& tables, int tier, int vipLevel, Random& random);
/// Whether that draw can give this minister.
bool canRollMinister(const Tables& tables, int tier, int vipLevel, int ministerId);

}  // namespace palace::promotion
