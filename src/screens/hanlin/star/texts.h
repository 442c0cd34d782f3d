/*
 * Text ids of the promotion screen: its labels, its toasts and the lines of its confirm box. They
 * share the "hanlin" group with the hall's other texts, and so one range of numbers.
 */
#pragma once

#include "core/texts.h"

namespace palace::hanlin::star_texts {

inline constexpr TextId overCommandCap{"hanlin", 203};
inline constexpr TextId leaveLineupQuestion{"hanlin", 204};
inline constexpr TextId level{"hanlin", 205};
inline constexpr TextId attack{"hanlin", 206};
inline constexpr TextId defence{"hanlin", 207};
inline constexpr TextId troops{"hanlin", 208};
inline constexpr TextId command{"hanlin", 209};
inline constexpr TextId tooFewDuplicates{"hanlin", 215};
inline constexpr TextId tooFewItems{"hanlin", 216};
inline constexpr TextId atTopStar{"hanlin", 217};

}  // namespace palace::hanlin::star_texts
