/*
 * Turns text into placed glyphs, and those into a surface. Fontconfig finds a regular and a bold
 * font file, and a Face for each weight opens its file and remembers the widths of characters.
 * layOut() breaks and aligns lines by those widths, without regard to screen density; rasterise()
 * then paints a layout at a given density with the same face. Construction throws if either weight
 * has no usable Chinese font.
 */
#include "platform/display/fonts.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <unordered_map>

#include <SDL_ttf.h>
#include <fmt/format.h>
#include <fontconfig/fontconfig.h>

#include "base/utf8.h"
#include "platform/start_failure.h"

namespace palace {
namespace {

constexpr double lineHeight = 1.2;  // Of the font size.
constexpr double baseline = 0.98;   // Centres the square of a Chinese character in its line.
// Widths are whole pixels, so measuring at a large size keeps them precise to a thousandth of the
// font size.
constexpr int metricsSize = 1000;
/// What a text from a server shows for a character that cannot be drawn: a white square, the usual mark of a missing
/// glyph.
constexpr char32_t standInMark = U'\u25A1';

struct FontFile {
    std::string path;
    int index = 0;
};

FontFile locateFont(bool bold) {
    const std::unique_ptr<FcConfig, decltype(&FcConfigDestroy)> config{FcInitLoadConfigAndFonts(), FcConfigDestroy};
    using Pattern = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;
    const char* name = bold ? "Noto Sans CJK TC:lang=zh-tw:bold" : "Noto Sans CJK TC:lang=zh-tw";
    const Pattern wanted{FcNameParse(reinterpret_cast<const FcChar8*>(name)), FcPatternDestroy};
    FcDefaultSubstitute(wanted.get());
    FcResult result{};
    const Pattern match{config ? FcFontMatch(config.get(), wanted.get(), &result) : nullptr, FcPatternDestroy};

    FontFile file;
    FcChar8* path = nullptr;
    // Fontconfig offers the nearest font it has, perhaps one without Chinese, so the Face checks
    // the file again. The path belongs to the match and is copied before that is freed. One file
    // can hold several fonts, hence the index.
    if (match && FcPatternGetString(match.get(), FC_FILE, 0, &path) == FcResultMatch) {
        file.path = reinterpret_cast<const char*>(path);
        FcPatternGetInteger(match.get(), FC_INDEX, 0, &file.index);
    }
    return file;
}

/// Where the desktop looks for the fonts of one user.
std::filesystem::path ownFontFolder() {
    // A variable that is set but empty counts as unset.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return std::filesystem::path{data} / "fonts";
    const char* home = std::getenv("HOME");
    return std::filesystem::path{home ? home : ""} / ".local/share/fonts";
}

[[noreturn]] void failForFont() {
    constexpr const char* systemFolder = "/usr/share/fonts";
    const std::string own = ownFontFolder().string();
    throw StartFailure(
        fmt::format(
            "找不到中文字型（{} 和 {} 裡都沒有）：請安裝 fonts-noto-cjk 套件，或把 Noto Sans CJK TC 字型放進 {}。",
            systemFolder, own, own),
        fmt::format("No Chinese font was found in {} or {}: install the package fonts-noto-cjk, or put a Noto Sans "
                    "CJK TC font in {}.",
                    systemFolder, own, own));
}

/// Asking the system is slow and its answer does not change, so all platforms of a process share it.
const FontFile& fontFile(bool bold) {
    static const FontFile regularFile = locateFont(false);
    static const FontFile boldFile = locateFont(true);
    return bold ? boldFile : regularFile;
}

bool isWordCharacter(char32_t character) {
    // The range test comes first because isalnum is undefined for large values. It also leaves
    // Chinese text free to break between any two characters.
    return character < 0x80 && std::isalnum(static_cast<int>(character));
}

bool mayNotStartLine(char32_t character) {
    return std::u32string_view{U"，。、；：！？）】」』》,.;:!?)%"}.find(character) != std::u32string_view::npos;
}

/// Where to end a line of which `fitting` characters fit: not within a Latin word or before a closing sign, if it can.
std::size_t breakPoint(std::u32string_view text, std::size_t fitting) {
    // Walks back from the longest cut. In "ab cd" with 4 fitting, a cut at 4 would split "cd", so
    // the line ends at 3. The caller passes a `fitting` below the text's length, so `text[at]`
    // exists.
    for (std::size_t at = fitting; at > 0; --at) {
        const bool splitsWord = isWordCharacter(text[at - 1]) && isWordCharacter(text[at]);
        if (!splitsWord && !mayNotStartLine(text[at])) return at;
    }
    // One long word has no good cut and is split where the room ends.
    return fitting;
}

// The part of a line's spare width that goes to its left.
double alignedShare(TextAlign align) {
    if (align == TextAlign::Left) return 0;
    return align == TextAlign::Center ? 0.5 : 1;
}

int nearest(double value) {
    return static_cast<int>(std::lround(value));
}

}  // namespace

class Fonts::Face {
public:
    Face(bool bold, std::function<void(char32_t)> reportMissing) : reportMissing_(std::move(reportMissing)) {
        const FontFile& file = fontFile(bold);
        TTF_Init();
        font_ = TTF_OpenFontIndex(file.path.c_str(), metricsSize, file.index);
        if (!font_ || !TTF_GlyphIsProvided32(font_, U'宮')) {
            // The destructor does not run when a constructor throws, so the font and the library
            // are let go here.
            close();
            failForFont();
        }
        // Hinting would bend widths differently at each size. Without it, one measured width can
        // be scaled to all sizes.
        TTF_SetFontHinting(font_, TTF_HINTING_NONE);
    }
    Face(const Face&) = delete;
    Face& operator=(const Face&) = delete;
    ~Face() { close(); }

    [[nodiscard]] bool provides(char32_t character) const { return TTF_GlyphIsProvided32(font_, character) != 0; }

    /// In font sizes.
    double advance(char32_t character) {
        // Each character is measured once per face, so a missing one is also reported once per
        // face.
        const auto [entry, isNew] = advances_.try_emplace(character);
        if (isNew) entry->second = measure(character);
        return entry->second;
    }

    /// How many characters at the start of `text` make its first line.
    std::size_t lineLength(std::u32string_view text, const TextStyle& style) {
        // Keeps rounding in the sum from pushing out a character that fits exactly.
        constexpr double tolerance = 1e-6;
        const std::size_t end = std::min(text.find(U'\n'), text.size());
        if (style.wrapWidth <= 0) return end;
        double width = 0;
        for (std::size_t i = 0; i < end; ++i) {
            width += advance(text[i]) * style.size;
            // The first character is accepted whatever its width. Otherwise a narrow wrap width
            // would give empty lines and layOut() would never finish.
            if (i > 0 && width > style.wrapWidth + tolerance) return breakPoint(text, i);
        }
        return end;
    }

    // Measuring and painting share one font and change its size, so both must fetch it through
    // here each time.
    TTF_Font* at(double pixelSize) {
        // Sizes are whole numbers of points, so a low resolution buys eighths of a pixel.
        constexpr unsigned steps = 8;
        constexpr unsigned resolution = 72 / steps;
        if (std::exchange(pixelSize_, pixelSize) != pixelSize) {
            // At 9 dots per inch a point is an eighth of a pixel: 20.5 pixels become 164 points.
            TTF_SetFontSizeDPI(font_, std::max(1, nearest(pixelSize * steps)), resolution, resolution);
        }
        return font_;
    }

private:
    double measure(char32_t character) {
        // A tab is as wide as the font size; other control characters take no room.
        if (character < U' ') return character == U'\t' ? 1 : 0;
        if (!TTF_GlyphIsProvided32(font_, character)) reportMissing_(character);
        int width = 0;
        TTF_GlyphMetrics32(at(metricsSize), character, nullptr, nullptr, nullptr, nullptr, &width);
        return static_cast<double>(width) / metricsSize;
    }

    void close() {
        TTF_CloseFont(font_);
        TTF_Quit();
    }

    TTF_Font* font_ = nullptr;
    // Matches the size the font is opened at, so the first measurement need not set it.
    double pixelSize_ = metricsSize;
    std::unordered_map<char32_t, double> advances_;
    std::function<void(char32_t)> reportMissing_;
};

Fonts::Fonts(std::function<void(char32_t)> reportMissing)
    : regular_(std::make_unique<Face>(false, reportMissing)), bold_(std::make_unique<Face>(true, reportMissing)) {}

Fonts::~Fonts() = default;

bool Fonts::canDraw(char32_t character) const {
    return regular_->provides(character) && bold_->provides(character);
}

TextLayout Fonts::layOut(std::string_view text, const TextStyle& style) {
    struct Line {
        std::u32string_view characters;
        double width = 0;
    };
    Face& font = face(style.bold);
    TextLayout layout{.id = ++lastId_, .fontSize = style.size, .bold = style.bold};

    std::u32string characters = utf8::decode(text);
    if (style.fromServer) {
        const char32_t standIn = canDraw(standInMark) ? standInMark : U'?';
        for (char32_t& character : characters) {
            // Both weights must have the character, whichever is used here. Replacing it before
            // measuring also keeps it from being reported as missing.
            if (character != U'\n' && (utf8::isUnseenMark(character) || !canDraw(character))) character = standIn;
        }
    }
    std::vector<Line> lines;
    for (std::u32string_view rest = characters;;) {
        // A line is added before the test for the end, so an empty text still has one line and its
        // height.
        Line& line = lines.emplace_back(Line{rest.substr(0, font.lineLength(rest, style))});
        for (const char32_t character : line.characters) line.width += font.advance(character) * style.size;
        layout.size.width = style.wrapWidth > 0 ? style.wrapWidth : std::max(layout.size.width, line.width);
        rest.remove_prefix(line.characters.size());
        if (rest.empty()) break;
        // Drops just the newline that ended this line: "a\n" gives two lines, the second empty.
        if (rest.front() == U'\n') rest.remove_prefix(1);
    }

    for (const Line& line : lines) {
        // Alignment needs the final width, hence a second pass. In a width of 100, a centred line
        // of 60 starts at 20. At font size 20 the second baseline lies at (1.2 + 0.98) * 20 =
        // 43.6.
        Point pen{std::max(0.0, layout.size.width - line.width) * alignedShare(style.align),
                  (layout.lineCount++ * lineHeight + baseline) * style.size};
        for (const char32_t character : line.characters) {
            // Spaces and control characters only move the pen.
            if (character > U' ') layout.glyphs.push_back({character, pen});
            pen.x += font.advance(character) * style.size;
        }
    }
    layout.size.height = layout.lineCount * lineHeight * style.size;
    return layout;
}

SurfacePtr Fonts::rasterise(const TextLayout& layout, double density) {
    // A character is never cut, even by a wrap width below its own.
    const double width = std::max(layout.size.width, layout.fontSize);
    SurfacePtr surface =
        makeSurface(nearest(width * density) + 2 * margin, nearest(layout.size.height * density) + 2 * margin);
    if (!surface) return nullptr;
    // Clear but white, so the soft edges of the white glyphs do not darken when blended in.
    SDL_FillRect(surface.get(), nullptr, SDL_MapRGBA(surface->format, 255, 255, 255, 0));

    TTF_Font* font = face(layout.bold).at(layout.fontSize * density);
    for (const auto& [character, pen] : layout.glyphs) {
        const SurfacePtr glyph{TTF_RenderGlyph32_Blended(font, character, {255, 255, 255, 255})};
        // The pen marks the baseline, while a glyph's surface starts one ascent above it.
        SDL_Rect target{margin + nearest(pen.x * density), margin + nearest(pen.y * density) - TTF_FontAscent(font)};
        if (glyph) SDL_BlitSurface(glyph.get(), nullptr, surface.get(), &target);
    }
    return surface;
}

}  // namespace palace
