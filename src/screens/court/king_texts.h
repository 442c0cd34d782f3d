/*
 * Names the captions of the king's page, each by the key "kingScene" and a number.
 */
#pragma once

#include "core/texts.h"

namespace palace::court::king_texts {

inline constexpr TextId stamina{"kingScene", 6};
inline constexpr TextId nextPoint{"kingScene", 7};
inline constexpr TextId untilFull{"kingScene", 8};
inline constexpr TextId beauties{"kingScene", 9};
inline constexpr TextId charm{"kingScene", 10};
inline constexpr TextId ministers{"kingScene", 11};
inline constexpr TextId nationalStrength{"kingScene", 12};
inline constexpr TextId sons{"kingScene", 13};
inline constexpr TextId daughters{"kingScene", 14};
inline constexpr TextId diplomacy{"kingScene", 15};
// Not a caption but a suffix: it is appended directly to the diplomacy cap, so any space between
// them must come from the text.
inline constexpr TextId diplomacyUnit{"kingScene", 16};
inline constexpr TextId prosperity{"kingScene", 17};

}  // namespace palace::court::king_texts
