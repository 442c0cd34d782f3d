#pragma once

#include <vector>

#include "bake/art/bitmap.h"

namespace palace::bake {

struct PackedSheet {
    Bitmap image;
    std::string descriptor;  ///< JSON, in natural units.
};

/// Trims the frames and packs them in rows. They are named "1", "2"... and listed in the text order of those names.
PackedSheet packFrames(const std::vector<Bitmap>& frames);

}  // namespace palace::bake
