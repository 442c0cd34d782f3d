#include "platform/window/texture_cache.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <tuple>
#include <vector>

#include <SDL_image.h>

#include "platform/display/fonts.h"
#include "platform/display/pictures.h"
#include "platform/window/jpeg_decode.h"
#include "platform/window/shrink.h"

namespace palace {
namespace {

using Kind = TextureCache::Kind;

std::uint64_t keyOf(std::uint64_t id, Kind kind, bool whole = false) {
    return id << 3 | std::uint64_t{whole} << 2 | static_cast<std::uint64_t>(kind);
}

/// Multiplies each pixel by the colour, its alpha too.
void tintPixels(SDL_Surface& surface, Color tint) {
    const auto byte = [](int value) { return static_cast<Uint8>(std::clamp(value, 0, 255)); };
    const Uint8 r = byte(tint.r), g = byte(tint.g), b = byte(tint.b), a = byte(tint.a);
    const auto times = [](Uint8 value, Uint8 by) { return static_cast<Uint8>((value * by + 127) / 255); };
    for (Pixel& pixel : pixelsOf(surface)) {
        pixel = {.b = times(pixel.b, b), .g = times(pixel.g, g), .r = times(pixel.r, r), .a = times(pixel.a, a)};
    }
}

/// In steps, so that a window resized by a few pixels decodes nothing again; or at the output's own density, for a
/// renderer whose copies are quickest pixel for pixel.
double decodedDensity(double density, double packScale, bool exact) {
    constexpr double steps = 4;
    return std::min(packScale, exact ? density : std::ceil(density * steps - 1e-9) / steps);
}

std::uint8_t luminance(Pixel pixel) {
    return static_cast<std::uint8_t>((299 * pixel.r + 587 * pixel.g + 114 * pixel.b) / 1000);
}

bool isJpeg(const std::filesystem::path& file) {
    const std::string extension = file.extension().string();
    return extension == ".jpg" || extension == ".jpeg" || extension == ".JPG" || extension == ".JPEG";
}

/// The pixels across or down of `share` of a picture: a share a rounding error above a whole number gives that number.
int pixelsAt(int full, double share) {
    constexpr double leeway = 1e-6;
    return std::max(1, static_cast<int>(std::ceil(full * share - leeway)));
}

struct Loaded {
    SurfacePtr pixels;
    int fullWidth = 0;
    int fullHeight = 0;
};

/// What the file holds, and the size that it has in full. A JPEG is decoded at about the size that is wanted.
Loaded load(const std::filesystem::path& file, double share) {
    if (isJpeg(file)) {
        JpegReader jpeg{file, share};
        if (SurfacePtr decoded = decodeJpeg(jpeg)) return {std::move(decoded), jpeg.fullWidth(), jpeg.fullHeight()};
    }
    Loaded loaded{.pixels = SurfacePtr{IMG_Load(file.c_str())}};
    if (loaded.pixels) std::tie(loaded.fullWidth, loaded.fullHeight) = std::pair{loaded.pixels->w, loaded.pixels->h};
    return loaded;
}

/// A smaller picture is averaged from the pack's, which looks better than the renderer's filter on a large one.
SurfacePtr decode(const Picture& picture, Kind kind, double share, bool& opaque) {
    auto [loaded, fullWidth, fullHeight] = load(picture.file, share);
    if (!loaded) return nullptr;
    opaque = loaded->format->Amask == 0 && !SDL_HasColorKey(loaded.get()) &&
             !SDL_ISPIXELFORMAT_INDEXED(loaded->format->format) && kind != Kind::Mask;
    const int width = pixelsAt(fullWidth, share);
    const int height = pixelsAt(fullHeight, share);
    const bool smaller = width < loaded->w && height < loaded->h;
    // Opaque pixels in the byte order of BGRA32 are drawn as they are.
    const bool usable = kind == Kind::Plain && opaque && loaded->format->format == SDL_PIXELFORMAT_XRGB8888;
    SurfacePtr surface = smaller  ? shrink(*loaded, width, height)
                         : usable ? SurfacePtr{loaded.release()}
                                  : SurfacePtr{SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_BGRA32, 0)};
    if (!surface || kind == Kind::Plain) return surface;
    for (Pixel& pixel : pixelsOf(*surface)) {
        const std::uint8_t level = luminance(pixel);
        pixel = kind == Kind::Grey ? Pixel{level, level, level, pixel.a}
                                   : Pixel{255, 255, 255, static_cast<std::uint8_t>(level * pixel.a / 255)};
    }
    return surface;
}

/// The boxes around the pixels that are not transparent, and around those that are not opaque. In a format that it does
/// not know, all of it.
std::pair<SDL_Rect, SDL_Rect> alphaBoxes(SDL_Surface& surface) {
    const SDL_Rect all{0, 0, surface.w, surface.h};
    if (surface.format->format != SDL_PIXELFORMAT_BGRA32 || SDL_MUSTLOCK(&surface)) return {all, all};
    struct Box {
        int left = std::numeric_limits<int>::max();
        int top = std::numeric_limits<int>::max();
        int right = -1;
        int bottom = -1;

        void add(int x, int y) {
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
        SDL_Rect rect() const {
            return right < 0 ? SDL_Rect{} : SDL_Rect{left, top, right - left + 1, bottom - top + 1};
        }
    };
    Box shown;
    Box seeThrough;
    for (int y = 0; y < surface.h; ++y) {
        const auto* row =
            reinterpret_cast<const Pixel*>(static_cast<const std::uint8_t*>(surface.pixels) + y * surface.pitch);
        for (int x = 0; x < surface.w; ++x) {
            if (row[x].a != 0) shown.add(x, y);
            if (row[x].a != 255) seeThrough.add(x, y);
        }
    }
    return {shown.rect(), seeThrough.rect()};
}

}  // namespace

const TextureCache::Entry& TextureCache::picture(const Picture& picture, Kind kind, double density, bool whole) {
    const double packScale = pictures_.scale();
    const double wanted = whole ? decodedDensity(density, packScale, software_) : packScale;
    const auto [found, isNew] = entries_.try_emplace(keyOf(picture.id, kind, whole));
    Entry& entry = found->second;
    // A picture that swells for a moment, as a pop-up does when it opens, is drawn a little enlarged rather than
    // decoded again halfway; a text is too. A resized window decodes it again at its new size, larger or smaller.
    constexpr double swelling = 1.25;
    const bool resized = entry.outputSize != outputSize_;
    const bool outgrown = resized ? wanted != entry.density : wanted > entry.density * swelling;
    if ((isNew || outgrown) && picture.found()) {
        const double share = wanted / packScale;
        if (!(software_ && kind == Kind::Plain && isJpeg(picture.file) && fillFromJpeg(entry, picture.file, share))) {
            bool opaque = false;
            const SurfacePtr decoded = decode(picture, kind, share, opaque);
            fill(entry, decoded.get(), opaque);
        }
        entry.density = wanted;
        if (!entry.texture) pictures_.reportBroken(picture);
    }
    entry.lastFrame = frame_;
    entry.outputSize = outputSize_;
    return entry;
}

const TextureCache::Entry& TextureCache::text(const TextLayout& layout, double density, Color tint) {
    Entry& entry = entries_[keyOf(layout.id, Kind::Text)];
    if (entry.density != density || entry.tint != tint) {
        const SurfacePtr surface = fonts_.rasterise(layout, density);
        if (surface && tint != Color::white()) tintPixels(*surface, tint);
        fill(entry, surface.get());
        entry.density = density;
        entry.tint = tint;
    }
    entry.lastFrame = frame_;
    return entry;
}

void TextureCache::fill(Entry& entry, SDL_Surface* surface, bool opaque) {
    empty(entry,
          surface ? std::size_t{4} * static_cast<std::size_t>(surface->w) * static_cast<std::size_t>(surface->h) : 0);
    adopt(entry, TexturePtr{surface ? SDL_CreateTextureFromSurface(&renderer_, surface) : nullptr});
    if (!entry.texture) return;
    // A picture without alpha needs no look at its pixels.
    if (!opaque) std::tie(entry.shown, entry.seeThrough) = alphaBoxes(*surface);
}

// The software renderer keeps a texture's pixels as they are in memory: a JPEG is decoded there, rather than into
// pixels of its own that are copied and freed.
bool TextureCache::fillFromJpeg(Entry& entry, const std::filesystem::path& file, double share) {
    JpegReader jpeg{file, share};
    if (!jpeg.opened()) return false;
    const int width = pixelsAt(jpeg.fullWidth(), share);
    const int height = pixelsAt(jpeg.fullHeight(), share);
    if (width > jpeg.width() || height > jpeg.height()) return false;
    empty(entry, std::size_t{4} * static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    TexturePtr texture{
        SDL_CreateTexture(&renderer_, SDL_PIXELFORMAT_XRGB8888, SDL_TEXTUREACCESS_STREAMING, width, height)};
    void* pixels = nullptr;
    int pitch = 0;
    if (!texture || SDL_LockTexture(texture.get(), nullptr, &pixels, &pitch) != 0) return false;
    bool read = false;
    if (width == jpeg.width() && height == jpeg.height()) {
        read = jpeg.readInto(pixels, pitch);
    } else {
        const SurfacePtr decoded = decodeJpeg(jpeg);
        const SurfacePtr target{
            SDL_CreateRGBSurfaceWithFormatFrom(pixels, width, height, 32, pitch, SDL_PIXELFORMAT_XRGB8888)};
        read = decoded && target && shrinkInto(*decoded, *target);
    }
    SDL_UnlockTexture(texture.get());
    if (!read) return false;
    adopt(entry, std::move(texture));
    return true;
}

void TextureCache::empty(Entry& entry, std::size_t incoming) {
    bytes_ -= entry.bytes();
    entry = {};
    if (incoming > 0) makeRoom(incoming, sceneBegins_ || frame_ == 0 ? frame_ : frame_ - 1);
}

void TextureCache::adopt(Entry& entry, TexturePtr texture) {
    entry = {.texture = std::move(texture), .generation = ++generations_};
    if (!entry.texture) return;
    SDL_SetTextureBlendMode(entry.texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(entry.texture.get(), SDL_ScaleModeLinear);
    SDL_QueryTexture(entry.texture.get(), nullptr, nullptr, &entry.width, &entry.height);
    entry.shown = {0, 0, entry.width, entry.height};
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
