#pragma once

#include <filesystem>
#include <memory>

#include "platform/window/sdl.h"

namespace palace {

/// A JPEG file, read at the smallest of the library's scales, in eighths of its size, that keeps at least `share` of
/// its pixels across and down. The library then leaves out the detail that the smaller picture cannot show, which is
/// quicker than decoding all of it and shrinking it.
class JpegReader {
public:
    JpegReader(const std::filesystem::path& file, double share);
    JpegReader(const JpegReader&) = delete;
    JpegReader& operator=(const JpegReader&) = delete;
    ~JpegReader();

    /// Whether the library could read the file's header.
    bool opened() const { return width_ > 0; }
    int fullWidth() const { return fullWidth_; }
    int fullHeight() const { return fullHeight_; }
    /// Of the pixels that it reads, at its scale.
    int width() const { return width_; }
    int height() const { return height_; }
    /// Reads its pixels, opaque and in XRGB8888 (which lays its bytes out as BGRA32 does), into rows `pitch` bytes
    /// apart, once. False when the file turns out broken, with the rows read so far.
    bool readInto(void* pixels, int pitch);

private:
    struct Decoder;
    std::unique_ptr<Decoder> decoder_;
    int fullWidth_ = 0;
    int fullHeight_ = 0;
    int width_ = 0;
    int height_ = 0;
};

/// A surface in XRGB8888 of its pixels, and null when the library cannot read the file.
SurfacePtr decodeJpeg(JpegReader& reader);

}  // namespace palace
