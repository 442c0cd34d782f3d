/*
 * Names the four texts of the opening story, entries 1 to 4 of one section, in the order in which
 * they are typed.
 */
#pragma once

#include "core/texts.h"

namespace palace::help::texts {

// The opening story
inline constexpr TextId history{"storyScene", 1};
inline constexpr TextId arrival{"storyScene", 2};
inline constexpr TextId assassinsCry{"storyScene", 3};
inline constexpr TextId heroinesWarning{"storyScene", 4};

}  // namespace palace::help::texts
