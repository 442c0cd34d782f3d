/*
 * Names the overview's texts by table and entry: the beauty list's count label from one table, the
 * palace rows' labels from another.
 */
#pragma once

#include "core/texts.h"

namespace palace::harem::texts {

inline constexpr TextId listedBeauties{"beautyInfo", 17};

inline constexpr TextId palaceCharm{"AllPalace", 1};
inline constexpr TextId highestLevel{"AllPalace", 2};
inline constexpr TextId nextLevelCost{"AllPalace", 3};
inline constexpr TextId nextLevelCharm{"AllPalace", 4};
inline constexpr TextId upgradeLeft{"AllPalace", 5};

}  // namespace palace::harem::texts
