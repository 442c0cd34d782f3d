#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>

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
        double density = 0;  ///< Of a text.
        std::uint64_t lastFrame = 0;

        std::size_t bytes() const {
            return std::size_t{4} * static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
        }
    };

    static constexpr std::size_t defaultBudget = std::size_t{96} << 20;

    TextureCache(SDL_Renderer& renderer, Pictures& pictures, Fonts& fonts, std::size_t budget)
        : renderer_(renderer), pictures_(pictures), fonts_(fonts), budget_(budget) {}

    const Entry& picture(const Picture& picture, Kind kind);
    const Entry& text(const TextLayout& layout, double density);
    /// Trims the cache. What this frame drew always stays.
    void endFrame();
    void clear();
    std::size_t bytes() const { return bytes_; }

private:
    void fill(Entry& entry, SDL_Surface* surface);

    SDL_Renderer& renderer_;
    Pictures& pictures_;
    Fonts& fonts_;
    std::size_t budget_;
    std::unordered_map<std::uint64_t, Entry> entries_;
    std::size_t bytes_ = 0;
    std::uint64_t frame_ = 0;
};

}  // namespace palace
