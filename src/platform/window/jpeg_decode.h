#pragma once

#include <filesystem>

#include "platform/window/sdl.h"

namespace palace {

struct DecodedJpeg {
    SurfacePtr pixels;  ///< Opaque, in XRGB8888, which lays its bytes out as BGRA32 does.
    int fullWidth = 0;
    int fullHeight = 0;
};

/// Decodes a JPEG file at the smallest of the library's scales, in eighths of its size, that keeps at least `share` of
/// its pixels across and down. The library then leaves out the detail that the smaller picture cannot show, which is
/// quicker than decoding all of it and shrinking it. No pixels when the library cannot read the file.
DecodedJpeg decodeJpeg(const std::filesystem::path& file, double share);

}  // namespace palace
