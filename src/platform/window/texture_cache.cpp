#include "platform/window/texture_cache.h"

#include <algorithm>
#include <vector>

#include <SDL_image.h>

#include "platform/display/fonts.h"
#include "platform/display/pictures.h"

namespace palace {
namespace {

using Kind = TextureCache::Kind;

std::uint64_t keyOf(std::uint64_t id, Kind kind) {
    return id << 2 | static_cast<std::uint64_t>(kind);
}

std::uint8_t luminance(Pixel pixel) {
    return static_cast<std::uint8_t>((299 * pixel.r + 587 * pixel.g + 114 * pixel.b) / 1000);
}

SurfacePtr decode(const Picture& picture, Kind kind) {
    const SurfacePtr loaded{IMG_Load(picture.file.c_str())};
    SurfacePtr surface{loaded ? SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_BGRA32, 0) : nullptr};
    if (!surface || kind == Kind::Plain) return surface;
    for (Pixel& pixel : pixelsOf(*surface)) {
        const std::uint8_t level = luminance(pixel);
        pixel = kind == Kind::Grey ? Pixel{level, level, level, pixel.a}
                                   : Pixel{255, 255, 255, static_cast<std::uint8_t>(level * pixel.a / 255)};
    }
    return surface;
}

}  // namespace

const TextureCache::Entry& TextureCache::picture(const Picture& picture, Kind kind) {
    const auto [found, isNew] = entries_.try_emplace(keyOf(picture.id, kind));
    Entry& entry = found->second;
    if (isNew && picture.found()) {
        fill(entry, decode(picture, kind).get());
        if (!entry.texture) pictures_.reportBroken(picture);
    }
    entry.lastFrame = frame_;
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
    entry = {.texture = TexturePtr{surface ? SDL_CreateTextureFromSurface(&renderer_, surface) : nullptr}};
    if (!entry.texture) return;
    SDL_SetTextureBlendMode(entry.texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(entry.texture.get(), SDL_ScaleModeLinear);
    entry.width = surface->w;
    entry.height = surface->h;
    bytes_ += entry.bytes();
}

void TextureCache::endFrame() {
    const std::uint64_t ended = frame_++;
    if (bytes_ <= budget_) return;

    std::vector<std::pair<std::uint64_t, std::uint64_t>> byAge;
    for (const auto& [key, entry] : entries_) {
        if (entry.lastFrame != ended) byAge.emplace_back(entry.lastFrame, key);
    }
    std::ranges::sort(byAge);
    for (const auto& [lastFrame, key] : byAge) {
        if (bytes_ <= budget_) break;
        bytes_ -= entries_.extract(key).mapped().bytes();
    }
}

void TextureCache::clear() {
    entries_.clear();
    bytes_ = 0;
}

}  // namespace palace
