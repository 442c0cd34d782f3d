#pragma once

#include "core/texts.h"

namespace palace::harem::claims_texts {

/// Before the count of a beauty's fragments held.
inline constexpr TextId fragmentsHeld{"bFragmentScene", 12};

}  // namespace palace::harem::claims_texts
