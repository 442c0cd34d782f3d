/*
 * Names the entries of the "hanlin" texts that the feeding screen shows, so that its code carries
 * no bare numbers.
 */
#pragma once

#include "core/texts.h"

namespace palace::hanlin::inherit_texts {

// At the level cap feed shows two lines, and picks the pair by whether an item or a spare was
// tapped.
inline constexpr TextId itemAtCap{"hanlin", 80};
inline constexpr TextId itemAtCapAdvice{"hanlin", 81};
inline constexpr TextId spareAtCap{"hanlin", 83};
inline constexpr TextId spareAtCapAdvice{"hanlin", 84};
inline constexpr TextId materialCount{"hanlin", 85};
inline constexpr TextId level{"hanlin", 86};
inline constexpr TextId attack{"hanlin", 87};
inline constexpr TextId defence{"hanlin", 88};
inline constexpr TextId troops{"hanlin", 89};
inline constexpr TextId experience{"hanlin", 90};
inline constexpr TextId nothingFed{"hanlin", 91};
inline constexpr TextId succeeded{"hanlin", 92};
inline constexpr TextId rareSpare{"hanlin", 93};
inline constexpr TextId rareSpareQuestion{"hanlin", 94};
inline constexpr TextId noMaterial{"hanlin", 95};

}  // namespace palace::hanlin::inherit_texts
