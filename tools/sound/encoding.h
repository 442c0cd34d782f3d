#pragma once

#include <string>

#include "sound/samples.h"

namespace palace::sound {

// Each returns the bytes of a file.
std::string encodeWav(const Stereo& sound);
/// Its first frame tells a decoder how much padding to drop, so that it loops without a gap.
std::string encodeMp3(const Stereo& sound);

}  // namespace palace::sound
