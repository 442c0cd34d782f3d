#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/display/text.h"
#include "platform/window/sdl.h"

namespace palace {

/// Where the characters of a text stand, in units from its top left corner.
struct TextLayout {
    struct Glyph {
        char32_t character;
        Point pen;  ///< On the baseline.
    };

    std::uint64_t id = 0;
    double fontSize = 0;
    bool bold = false;
    std::vector<Glyph> glyphs;
    Size size;
    int lineCount = 0;
};

/// Lays out and rasterises the system's Chinese font. A layout does not depend on the output's density.
class Fonts {
public:
    /// Pixels left around a rasterised text for the strokes that overhang its box.
    static constexpr int margin = 4;

    /// Throws std::runtime_error when there is no such font.
    explicit Fonts(std::function<void(char32_t)> reportMissing);
    ~Fonts();

    TextLayout layOut(std::string_view text, const TextStyle& style);
    /// Whether both the regular and the bold font have a glyph for `character`.
    [[nodiscard]] bool canDraw(char32_t character) const;
    /// White on transparent, at `density` pixels a unit. Null when it cannot be done.
    SurfacePtr rasterise(const TextLayout& layout, double density);

private:
    class Face;

    Face& face(bool bold) { return bold ? *bold_ : *regular_; }

    std::unique_ptr<Face> regular_;
    std::unique_ptr<Face> bold_;
    std::uint64_t lastId_ = 0;
};

}  // namespace palace
