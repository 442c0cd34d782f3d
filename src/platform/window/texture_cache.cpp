#include "platform/window/texture_cache.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <SDL_image.h>

#include "platform/display/fonts.h"
#include "platform/display/pictures.h"
#include "platform/window/shrink.h"

namespace palace {
namespace {

using Kind = TextureCache::Kind;

std::uint64_t keyOf(std::uint64_t id, Kind kind, bool whole = false) {
    return id << 3 | std::uint64_t{whole} << 2 | static_cast<std::uint64_t>(kind);
}

/// In steps, so that a window resized by a few pixels decodes nothing again.
double decodedDensity(double density, double packScale) {
    constexpr double steps = 4;
    return std::min(packScale, std::ceil(density * steps - 1e-9) / steps);
}

std::uint8_t luminance(Pixel pixel) {
    return static_cast<std::uint8_t>((299 * pixel.r + 587 * pixel.g + 114 * pixel.b) / 1000);
}

/// A smaller picture is averaged from the pack's, which looks better than the renderer's filter on a large one.
SurfacePtr decode(const Picture& picture, Kind kind, double share) {
    const SurfacePtr loaded{IMG_Load(picture.file.c_str())};
    if (!loaded) return nullptr;
    const int width = std::max(1, static_cast<int>(std::ceil(loaded->w * share)));
    const int height = std::max(1, static_cast<int>(std::ceil(loaded->h * share)));
    const bool smaller = width < loaded->w && height < loaded->h;
    SurfacePtr surface = smaller ? shrink(*loaded, width, height)
                                 : SurfacePtr{SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_BGRA32, 0)};
    if (!surface || kind == Kind::Plain) return surface;
    for (Pixel& pixel : pixelsOf(*surface)) {
        const std::uint8_t level = luminance(pixel);
        pixel = kind == Kind::Grey ? Pixel{level, level, level, pixel.a}
                                   : Pixel{255, 255, 255, static_cast<std::uint8_t>(level * pixel.a / 255)};
    }
    return surface;
}

}  // namespace

const TextureCache::Entry& TextureCache::picture(const Picture& picture, Kind kind, double density, bool whole) {
    const double packScale = pictures_.scale();
    const double wanted = whole ? decodedDensity(density, packScale) : packScale;
    const auto [found, isNew] = entries_.try_emplace(keyOf(picture.id, kind, whole));
    Entry& entry = found->second;
    // A picture that swells for a moment, as a pop-up does when it opens, is drawn a little enlarged rather than
    // decoded again halfway; a text is too. A resized window decodes it again at its new size, larger or smaller.
    constexpr double swelling = 1.25;
    const bool resized = entry.outputSize != outputSize_;
    const bool outgrown = resized ? wanted != entry.density : wanted > entry.density * swelling;
    if ((isNew || outgrown) && picture.found()) {
        fill(entry, decode(picture, kind, wanted / packScale).get());
        entry.density = wanted;
        if (!entry.texture) pictures_.reportBroken(picture);
    }
    entry.lastFrame = frame_;
    entry.outputSize = outputSize_;
    return entry;
}

const TextureCache::Entry& TextureCache::text(const TextLayout& layout, double density) {
    Entry& entry = entries_[keyOf(layout.id, Kind::Text)];
    if (entry.density != density) {
        fill(entry, fonts_.rasterise(layout, density).get());
        entry.density = density;
    }
    entry.lastFrame = frame_;
    return entry;
}

void TextureCache::fill(Entry& entry, SDL_Surface* surface) {
    bytes_ -= entry.bytes();
    entry = {};
    if (surface) {
        const auto incoming =
            std::size_t{4} * static_cast<std::size_t>(surface->w) * static_cast<std::size_t>(surface->h);
        makeRoom(incoming, sceneBegins_ || frame_ == 0 ? frame_ : frame_ - 1);
    }
    entry = {.texture = TexturePtr{surface ? SDL_CreateTextureFromSurface(&renderer_, surface) : nullptr}};
    if (!entry.texture) return;
    SDL_SetTextureBlendMode(entry.texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(entry.texture.get(), SDL_ScaleModeLinear);
    entry.width = surface->w;
    entry.height = surface->h;
    bytes_ += entry.bytes();
}

void TextureCache::endFrame() {
    makeRoom(0, frame_++);
    sceneBegins_ = false;
}

void TextureCache::makeRoom(std::size_t incoming, std::uint64_t keptFrom) {
    if (bytes_ + incoming <= budget_) return;
    std::vector<std::pair<std::uint64_t, std::uint64_t>> byAge;
    for (const auto& [key, entry] : entries_) {
        if (entry.lastFrame < keptFrom && entry.texture) byAge.emplace_back(entry.lastFrame, key);
    }
    std::ranges::sort(byAge);
    for (const auto& [lastFrame, key] : byAge) {
        if (bytes_ + incoming <= budget_) break;
        bytes_ -= entries_.extract(key).mapped().bytes();
    }
}

void TextureCache::clear() {
    entries_.clear();
    bytes_ = 0;
}

}  // namespace palace
