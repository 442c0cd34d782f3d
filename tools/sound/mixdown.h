#pragma once

#include "sound/recipe.h"
#include "sound/samples.h"

namespace palace::sound {

/// Plays the recipe, at the common loudness and never near clipping. The same recipe gives the same samples.
Stereo mixDown(const Recipe& recipe);

}  // namespace palace::sound
