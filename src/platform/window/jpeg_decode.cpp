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

/// The library reports an error by calling back, and must not return: the decoder jumps back out of it.
struct Errors {
    jpeg_error_mgr manager{};
    std::jmp_buf back{};
};

[[noreturn]] void jumpBack(j_common_ptr decoder) {
    std::longjmp(reinterpret_cast<Errors*>(decoder->err)->back, 1);
}

void stayQuiet(j_common_ptr) {}

/// Nothing here may need destroying, as a jump back skips destructors.
SDL_Surface* decodeBytes(const unsigned char* bytes, unsigned long size, double share, int& fullWidth,
                         int& fullHeight) {
    jpeg_decompress_struct decoder{};
    Errors errors;
    SDL_Surface* volatile surface = nullptr;
    decoder.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = jumpBack;
    errors.manager.output_message = stayQuiet;
    if (setjmp(errors.back) != 0) {
        jpeg_destroy_decompress(&decoder);
        SDL_FreeSurface(surface);
        return nullptr;
    }
    jpeg_create_decompress(&decoder);
    jpeg_mem_src(&decoder, bytes, size);
    jpeg_read_header(&decoder, TRUE);
    constexpr int eighths = 8;
    decoder.scale_num =
        static_cast<unsigned>(std::clamp(static_cast<int>(std::ceil(share * eighths - 1e-6)), 1, eighths));
    decoder.scale_denom = eighths;
    decoder.out_color_space = JCS_EXT_BGRX;
    jpeg_start_decompress(&decoder);
    fullWidth = static_cast<int>(decoder.image_width);
    fullHeight = static_cast<int>(decoder.image_height);
    surface = SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(decoder.output_width),
                                             static_cast<int>(decoder.output_height), 32, SDL_PIXELFORMAT_XRGB8888);
    if (!surface) {
        jpeg_destroy_decompress(&decoder);
        return nullptr;
    }
    auto* const pixels = static_cast<JSAMPLE*>(surface->pixels);
    while (decoder.output_scanline < decoder.output_height) {
        JSAMPROW row = pixels + static_cast<std::ptrdiff_t>(decoder.output_scanline) * surface->pitch;
        jpeg_read_scanlines(&decoder, &row, 1);
    }
    jpeg_finish_decompress(&decoder);
    jpeg_destroy_decompress(&decoder);
    return surface;
}

}  // namespace

DecodedJpeg decodeJpeg(const std::filesystem::path& file, double share) {
    std::ifstream in{file, std::ios::binary | std::ios::ate};
    std::string bytes(in ? static_cast<std::size_t>(in.tellg()) : 0, '\0');
    if (!in.seekg(0) || !in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()))) return {};
    DecodedJpeg decoded;
    decoded.pixels.reset(decodeBytes(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), share,
                                     decoded.fullWidth, decoded.fullHeight));
    return decoded;
}

}  // namespace palace
