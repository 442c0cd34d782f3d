#pragma once

#include <filesystem>
#include <memory>
#include <span>
#include <string>

using GdkPixbuf = struct _GdkPixbuf;

namespace palace::bake {

/// The pack's pixels to a unit of natural size.
inline constexpr int packScale = 2;

struct PixelBox {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

/// How a twin differs from the picture it is made of.
enum class Look { Plain, Over, Grey };

/// RGBA pixels. Whatever fails throws `BakeError`.
class Bitmap {
public:
    /// Transparent.
    Bitmap(int width, int height);
    static Bitmap render(const std::string& svg);
    static Bitmap load(const std::filesystem::path& file);

    PixelBox bounds() const;
    /// From 0, transparent, to 255, opaque.
    unsigned char alphaAt(int x, int y) const { return row(y)[static_cast<std::size_t>(x)].alpha; }
    /// The least box around all that is not transparent; empty when there is nothing.
    PixelBox inkBounds() const;

    void apply(Look look);
    void copy(const Bitmap& source, PixelBox from, int x, int y);
    /// Lays the whole of `source`, stretched, over `box`.
    void blend(const Bitmap& source, PixelBox box);

    std::string png() const;
    std::string jpeg() const;

private:
    struct Pixel {
        unsigned char red, green, blue, alpha;
    };
    struct Release {
        void operator()(GdkPixbuf* pixels) const;
    };

    explicit Bitmap(GdkPixbuf* pixels);
    std::span<Pixel> row(int y) const;
    std::string encode(const char* format, const char* option, const char* value) const;

    std::unique_ptr<GdkPixbuf, Release> pixels_;
};

}  // namespace palace::bake
