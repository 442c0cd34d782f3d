#include "platform/window/shrink.h"

#include <algorithm>
#include <memory>

#include <SDL.h>
#include <pixman.h>

namespace palace {
namespace {

struct PixmanDeleter {
    void operator()(pixman_image_t* image) const { pixman_image_unref(image); }
    void operator()(pixman_fixed_t* parameters) const { free(parameters); }  // NOLINT: pixman allocates with malloc.
};

using PixmanImage = std::unique_ptr<pixman_image_t, PixmanDeleter>;

/// Averages each target pixel from the area of the source that it covers.
bool useAreaFilter(pixman_image_t* source, double xShare, double yShare) {
    int count = 0;
    const std::unique_ptr<pixman_fixed_t, PixmanDeleter> parameters{pixman_filter_create_separable_convolution(
        &count, pixman_double_to_fixed(1 / xShare), pixman_double_to_fixed(1 / yShare), PIXMAN_KERNEL_IMPULSE,
        PIXMAN_KERNEL_IMPULSE, PIXMAN_KERNEL_BOX, PIXMAN_KERNEL_BOX, 4, 4)};
    return parameters &&
           pixman_image_set_filter(source, PIXMAN_FILTER_SEPARABLE_CONVOLUTION, parameters.get(), count) != 0;
}

/// Pixman works in premultiplied colours, and the renderer's blending in plain ones.
void unpremultiply(SDL_Surface& surface) {
    for (Pixel& pixel : pixelsOf(surface)) {
        if (pixel.a == 255 || pixel.a == 0) continue;
        const auto restore = [alpha = pixel.a](std::uint8_t value) {
            return static_cast<std::uint8_t>(std::min(255, (value * 255 + alpha / 2) / alpha));
        };
        pixel = {restore(pixel.b), restore(pixel.g), restore(pixel.r), pixel.a};
    }
}

}  // namespace

bool shrinkInto(SDL_Surface& source, SDL_Surface& target) {
    const int width = target.w;
    const int height = target.h;
    const bool targetReady =
        target.format->format == SDL_PIXELFORMAT_BGRA32 || target.format->format == SDL_PIXELFORMAT_XRGB8888;
    if (width <= 0 || height <= 0 || width > source.w || height > source.h || !targetReady || SDL_MUSTLOCK(&target))
        return false;
    // Any format, a palette's or a colour key's too, comes to BGRA32, which pixman calls a8r8g8b8, and reads quickest.
    const bool opaque =
        source.format->Amask == 0 && !SDL_HasColorKey(&source) && !SDL_ISPIXELFORMAT_INDEXED(source.format->format);
    if (!opaque && target.format->format != SDL_PIXELFORMAT_BGRA32) return false;
    SurfacePtr converted;
    const bool asItIs = source.format->format == SDL_PIXELFORMAT_BGRA32 ||
                        (opaque && source.format->format == SDL_PIXELFORMAT_XRGB8888);
    if (!asItIs || SDL_MUSTLOCK(&source)) {
        converted.reset(SDL_ConvertSurfaceFormat(&source, SDL_PIXELFORMAT_BGRA32, 0));
        if (!converted) return false;
    }
    SDL_Surface& from = converted ? *converted : source;
    if (!opaque && SDL_PremultiplyAlpha(from.w, from.h, SDL_PIXELFORMAT_BGRA32, from.pixels, from.pitch,
                                        SDL_PIXELFORMAT_BGRA32, from.pixels, from.pitch) != 0)
        return false;

    const PixmanImage in{pixman_image_create_bits(opaque ? PIXMAN_x8r8g8b8 : PIXMAN_a8r8g8b8, from.w, from.h,
                                                  static_cast<std::uint32_t*>(from.pixels), from.pitch)};
    const PixmanImage out{pixman_image_create_bits(PIXMAN_a8r8g8b8, width, height,
                                                   static_cast<std::uint32_t*>(target.pixels), target.pitch)};
    if (!in || !out) return false;
    const double xShare = static_cast<double>(width) / source.w;
    const double yShare = static_cast<double>(height) / source.h;
    pixman_transform_t toSource;
    pixman_transform_init_scale(&toSource, pixman_double_to_fixed(1 / xShare), pixman_double_to_fixed(1 / yShare));
    if (!pixman_image_set_transform(in.get(), &toSource)) return false;
    // Down to half, each target pixel takes in every source pixel that it covers with the bilinear filter, which pixman
    // draws quickest. Further down it would skip some, and averages the area instead.
    constexpr double leastForBilinear = 0.5;
    if (std::min(xShare, yShare) >= leastForBilinear) {
        pixman_image_set_filter(in.get(), PIXMAN_FILTER_BILINEAR, nullptr, 0);
    } else if (!useAreaFilter(in.get(), xShare, yShare)) {
        return false;
    }
    pixman_image_set_repeat(in.get(), PIXMAN_REPEAT_PAD);
    pixman_image_composite32(PIXMAN_OP_SRC, in.get(), nullptr, out.get(), 0, 0, 0, 0, 0, 0, width, height);
    if (!opaque) unpremultiply(target);
    return true;
}

SurfacePtr shrink(SDL_Surface& source, int width, int height) {
    if (width <= 0 || height <= 0 || width > source.w || height > source.h) return nullptr;
    SurfacePtr target = makeSurface(width, height);
    if (!target || !shrinkInto(source, *target)) return nullptr;
    return target;
}

}  // namespace palace
