#include "platform/window/shrink.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include <SDL.h>

namespace palace {
namespace {

/// Premultiplied blue, green, red and alpha.
using Sum = std::array<float, 4>;

/// The source pixels that one target pixel covers along an axis, with the share of each.
struct Span {
    int first = 0;
    std::vector<float> weights;
};

std::vector<Span> spansOf(int from, int to) {
    const double step = static_cast<double>(from) / to;
    std::vector<Span> spans(static_cast<std::size_t>(to));
    for (int i = 0; i < to; ++i) {
        const double start = i * step;
        const double end = std::min<double>(from, start + step);
        Span& span = spans[static_cast<std::size_t>(i)];
        span.first = static_cast<int>(start);
        for (int pixel = span.first; pixel < end; ++pixel) {
            const double covered = std::min<double>(end, pixel + 1) - std::max(start, static_cast<double>(pixel));
            span.weights.push_back(static_cast<float>(covered / step));
        }
    }
    return spans;
}

Sum premultiplied(Pixel pixel) {
    const float alpha = pixel.a / 255.0F;
    return {pixel.b * alpha, pixel.g * alpha, pixel.r * alpha, static_cast<float>(pixel.a)};
}

Pixel unpremultiplied(const Sum& sum) {
    const auto byte = [](float value) { return static_cast<std::uint8_t>(std::clamp(value + 0.5F, 0.0F, 255.0F)); };
    const float alpha = sum[3];
    if (alpha <= 0) return {};
    const float restore = 255.0F / alpha;
    return {byte(sum[0] * restore), byte(sum[1] * restore), byte(sum[2] * restore), byte(alpha)};
}

}  // namespace

SurfacePtr shrink(SDL_Surface& source, int width, int height) {
    if (width <= 0 || height <= 0 || width > source.w || height > source.h) return nullptr;
    // A row is converted on its own, which knows neither a palette (that of a greyscale picture too) nor a colour key.
    if (SDL_ISPIXELFORMAT_INDEXED(source.format->format) || SDL_HasColorKey(&source)) {
        const SurfacePtr converted{SDL_ConvertSurfaceFormat(&source, SDL_PIXELFORMAT_BGRA32, 0)};
        return converted ? shrink(*converted, width, height) : nullptr;
    }
    SurfacePtr target = makeSurface(width, height);
    if (!target) return nullptr;
    if (SDL_MUSTLOCK(&source)) SDL_LockSurface(&source);

    const std::vector<Span> columns = spansOf(source.w, width);
    const std::vector<Span> rows = spansOf(source.h, height);
    const bool opaque = source.format->Amask == 0;
    // A row at a time, as a whole converted copy of a large picture would weigh more than the result.
    std::vector<Pixel> converted(static_cast<std::size_t>(source.w));
    std::vector<Sum> weighed(converted.size());
    std::vector<Sum> narrowed(static_cast<std::size_t>(width));
    std::vector<Sum> line(narrowed.size());
    const auto narrow = [&](int y) {
        const void* row = static_cast<const std::uint8_t*>(source.pixels) + y * source.pitch;
        SDL_ConvertPixels(source.w, 1, source.format->format, row, source.pitch, SDL_PIXELFORMAT_BGRA32,
                          converted.data(), source.w * static_cast<int>(sizeof(Pixel)));
        for (std::size_t x = 0; x < converted.size(); ++x) {
            const Pixel pixel = converted[x];
            weighed[x] = opaque ? Sum{static_cast<float>(pixel.b), static_cast<float>(pixel.g),
                                      static_cast<float>(pixel.r), 255.0F}
                                : premultiplied(pixel);
        }
        for (std::size_t x = 0; x < narrowed.size(); ++x) {
            const Span& span = columns[x];
            Sum sum{};
            for (std::size_t dx = 0; dx < span.weights.size(); ++dx) {
                const Sum& pixel = weighed[static_cast<std::size_t>(span.first) + dx];
                for (std::size_t c = 0; c < sum.size(); ++c) sum[c] += pixel[c] * span.weights[dx];
            }
            narrowed[x] = sum;
        }
    };

    // Each source row is narrowed once, and the narrowed rows are then added up.
    const std::span<Pixel> out = pixelsOf(*target);
    int narrowedRow = -1;
    for (int y = 0; y < height; ++y) {
        std::ranges::fill(line, Sum{});
        const Span& span = rows[static_cast<std::size_t>(y)];
        for (std::size_t dy = 0; dy < span.weights.size(); ++dy) {
            if (const int sourceY = span.first + static_cast<int>(dy); sourceY != narrowedRow) {
                narrow(sourceY);
                narrowedRow = sourceY;
            }
            const float weight = span.weights[dy];
            for (std::size_t x = 0; x < line.size(); ++x) {
                for (std::size_t c = 0; c < 4; ++c) line[x][c] += narrowed[x][c] * weight;
            }
        }
        for (std::size_t x = 0; x < line.size(); ++x)
            out[static_cast<std::size_t>(y) * line.size() + x] = unpremultiplied(line[x]);
    }
    if (SDL_MUSTLOCK(&source)) SDL_UnlockSurface(&source);
    return target;
}

}  // namespace palace
