#pragma once

#include "sound/samples.h"

namespace palace::sound {

/// Puts the sound in a hall, and lengthens it by the hall's echo. `amount` is from 0 (dry) to 1.
void addReverb(Stereo& sound, double amount);

}  // namespace palace::sound
