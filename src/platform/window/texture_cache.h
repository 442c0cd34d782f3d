#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <unordered_map>
#include <utility>

#include <SDL_rect.h>

#include "platform/display/geometry.h"
#include "platform/window/sdl.h"

namespace palace {

class Fonts;
class Pictures;
struct Picture;
struct TextLayout;

/// Decodes images and rasterises texts on first use, and drops the least recently drawn when over its budget.
class TextureCache {
public:
    enum class Kind { Plain, Grey, Mask, Text };

    struct Entry {
        TexturePtr texture;  ///< Null when it could not be made.
        int width = 0;
        int height = 0;
        double density = 0;           ///< Pixels a unit.
        Color tint = Color::white();  ///< Of a text: the colour that its pixels were given.
        std::uint64_t lastFrame = 0;
        std::uint64_t outputSize = 0;  ///< Of a picture: the output's size when it was last drawn.
        std::uint64_t generation = 0;  ///< Unique to each texture that the cache makes.
        SDL_Rect shown{};              ///< The box around its pixels that are not transparent.
        SDL_Rect seeThrough{};         ///< The box around its pixels that are not opaque.

        std::size_t bytes() const {
            return std::size_t{4} * static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
        }
    };

    /// Beyond what the frame draws: about one scene more, at the size of a desktop window.
    static constexpr std::size_t defaultBudget = std::size_t{12} << 20;

    TextureCache(SDL_Renderer& renderer, Pictures& pictures, Fonts& fonts, std::size_t budget)
        : renderer_(renderer), pictures_(pictures), fonts_(fonts), budget_(budget) {}

    /// At no more than the pack's pixels, nor much more than `density` when it is drawn whole. A part is cut from the
    /// full picture, as a sheet's frames would bleed into each other in a smaller one.
    const Entry& picture(const Picture& picture, Kind kind, double density, bool whole);
    /// In `tint`, which multiplies its white pixels; white leaves the colour to the draw.
    const Entry& text(const TextLayout& layout, double density, Color tint = Color::white());
    /// The output's pixels a unit. After a change a picture is decoded again at its new size, a smaller one too.
    void useOutputDensity(double density) {
        if (std::exchange(outputDensity_, density) != density) ++outputSize_;
    }
    /// For a renderer that draws on the processor: whole pictures at the output's density itself, rather than a little
    /// above it, as it stretches slowly; and a JPEG decoded straight into its texture.
    void drawInSoftware(bool software) { software_ = software; }
    /// Lets the frame about to be drawn drop what the frame before drew, to make room for the new scene's textures.
    /// Otherwise only older textures make room during a frame, as one drawn each frame may yet be drawn in this one.
    void beginScene() { sceneBegins_ = true; }
    /// Trims the cache. What this frame drew always stays.
    void endFrame();
    void clear();
    std::size_t bytes() const { return bytes_; }

private:
    void fill(Entry& entry, SDL_Surface* surface, bool opaque = false);
    /// False when it cannot, and the entry may then be empty.
    bool fillFromJpeg(Entry& entry, const std::filesystem::path& file, double share);
    /// Drops what the entry holds, and makes room for `incoming` bytes.
    void empty(Entry& entry, std::size_t incoming);
    /// A new texture, of opaque pixels until told otherwise.
    void adopt(Entry& entry, TexturePtr texture);
    /// Drops the least recently drawn until `incoming` more bytes fit, but nothing drawn since frame `keptFrom`.
    void makeRoom(std::size_t incoming, std::uint64_t keptFrom);

    SDL_Renderer& renderer_;
    Pictures& pictures_;
    Fonts& fonts_;
    std::size_t budget_;
    std::unordered_map<std::uint64_t, Entry> entries_;
    std::size_t bytes_ = 0;
    std::uint64_t frame_ = 0;
    bool sceneBegins_ = false;
    double outputDensity_ = 0;
    bool software_ = false;
    std::uint64_t outputSize_ = 0;
    std::uint64_t generations_ = 0;
};

}  // namespace palace
