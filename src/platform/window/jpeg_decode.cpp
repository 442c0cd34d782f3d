/*
 * Decodes a JPEG file in two steps: the constructor reads the file and its header and settles the
 * scale, and readInto then writes the pixels into the caller's memory. Both run the library under
 * a setjmp, so that an error in it ends as a size of zero or as false. The Decoder keeps the bytes
 * and the library's state alive between the two.
 */
#include "platform/window/jpeg_decode.h"

#include <algorithm>
#include <cmath>
#include <csetjmp>
#include <cstdio>
#include <fstream>
#include <string>

#include <SDL.h>
#include <jpeglib.h>

namespace palace {
namespace {

/// The library reports an error by calling back, and must not return: the reader jumps back out of it.
struct Errors {
    // Must stay first: jumpBack casts the library's pointer to this member back to the whole
    // Errors.
    jpeg_error_mgr manager{};
    std::jmp_buf back{};
};

[[noreturn]] void jumpBack(j_common_ptr decoder) {
    std::longjmp(reinterpret_cast<Errors*>(decoder->err)->back, 1);
}

void stayQuiet(j_common_ptr) {}

}  // namespace

struct JpegReader::Decoder {
    std::string bytes;
    jpeg_decompress_struct state{};
    Errors errors;
    // Guards the destructor, as a file that could not be read leaves the state without a
    // decompressor to destroy.
    bool created = false;
    bool started = false;

    ~Decoder() {
        if (created) jpeg_destroy_decompress(&state);
    }
};

// Nothing in the functions that call the library may need destroying, as a jump back skips destructors.
JpegReader::JpegReader(const std::filesystem::path& file, double share) : decoder_(std::make_unique<Decoder>()) {
    std::ifstream in{file, std::ios::binary | std::ios::ate};
    Decoder& decoder = *decoder_;
    // Opened at its end, the file tells its size by its position.
    decoder.bytes.resize(in ? static_cast<std::size_t>(in.tellg()) : 0);
    if (!in.seekg(0) || !in.read(decoder.bytes.data(), static_cast<std::streamsize>(decoder.bytes.size()))) return;
    jpeg_decompress_struct& state = decoder.state;
    state.err = jpeg_std_error(&decoder.errors.manager);
    decoder.errors.manager.error_exit = jumpBack;
    decoder.errors.manager.output_message = stayQuiet;
    if (setjmp(decoder.errors.back) != 0) {
        width_ = height_ = 0;
        return;
    }
    jpeg_create_decompress(&state);
    decoder.created = true;
    jpeg_mem_src(&state, reinterpret_cast<const unsigned char*>(decoder.bytes.data()), decoder.bytes.size());
    jpeg_read_header(&state, TRUE);
    constexpr int eighths = 8;
    // Rounds up to whole eighths: a share of 0.3 gives 2.4 and so 3/8, and 0.5 gives 4/8. The
    // small subtraction keeps a rounding error just above a whole eighth from costing the next
    // scale.
    state.scale_num =
        static_cast<unsigned>(std::clamp(static_cast<int>(std::ceil(share * eighths - 1e-6)), 1, eighths));
    state.scale_denom = eighths;
    state.out_color_space = JCS_EXT_BGRX;
    jpeg_start_decompress(&state);
    decoder.started = true;
    fullWidth_ = static_cast<int>(state.image_width);
    fullHeight_ = static_cast<int>(state.image_height);
    width_ = static_cast<int>(state.output_width);
    height_ = static_cast<int>(state.output_height);
}

JpegReader::~JpegReader() = default;

bool JpegReader::readInto(void* pixels, int pitch) {
    Decoder& decoder = *decoder_;
    jpeg_decompress_struct& state = decoder.state;
    // Rows already read cannot be read again, so a second call fails here.
    if (!decoder.started || state.output_scanline != 0) return false;
    // The constructor's jump point ended with its call, so this call sets its own.
    if (setjmp(decoder.errors.back) != 0) return false;
    auto* const rows = static_cast<JSAMPLE*>(pixels);
    while (state.output_scanline < state.output_height) {
        JSAMPROW row = rows + static_cast<std::ptrdiff_t>(state.output_scanline) * pitch;
        jpeg_read_scanlines(&state, &row, 1);
    }
    jpeg_finish_decompress(&state);
    return true;
}

SurfacePtr decodeJpeg(JpegReader& reader) {
    if (!reader.opened()) return nullptr;
    SurfacePtr surface{
        SDL_CreateRGBSurfaceWithFormat(0, reader.width(), reader.height(), 32, SDL_PIXELFORMAT_XRGB8888)};
    if (!surface || !reader.readInto(surface->pixels, surface->pitch)) return nullptr;
    return surface;
}

}  // namespace palace
