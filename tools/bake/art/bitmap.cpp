/*
 * Renders, loads, edits and encodes RGBA images on top of librsvg and GdkPixbuf. SVG text or a
 * file becomes a pixbuf owned by the bitmap, the pixel loops reach it row by row, and encoding
 * writes it to memory. Errors reported by the libraries become `BakeError`, and a pixbuf without
 * alpha is replaced by one that has it, because the four-byte pixel struct depends on that.
 */
#include "bake/art/bitmap.h"

#include <algorithm>

#include <librsvg/rsvg.h>

#include "bake/job.h"
#include "base/string_util.h"

namespace palace::bake {
namespace {

void throwIfSet(GError* error) {
    if (!error) return;
    // Copied out first, since freeing the error frees its text as well.
    const std::string message{trim(error->message)};
    g_error_free(error);
    throw BakeError(message);
}

// Clamps before the cast, as converting a double that does not fit the type is undefined. The
// fraction is cut: 183.6 gives 183.
unsigned char channel(double value) {
    return static_cast<unsigned char>(std::clamp(value, 0.0, 255.0));
}

}  // namespace

void Bitmap::Release::operator()(GdkPixbuf* pixels) const {
    g_object_unref(pixels);
}

// Ownership is taken before the check for alpha, so `reset` releases the original once the copy is
// made. The alpha that is added is opaque.
Bitmap::Bitmap(GdkPixbuf* pixels) : pixels_(pixels) {
    if (!pixels) throw BakeError("the picture cannot be drawn");
    if (!gdk_pixbuf_get_has_alpha(pixels)) pixels_.reset(gdk_pixbuf_add_alpha(pixels, FALSE, 0, 0, 0));
}

Bitmap::Bitmap(int width, int height) : Bitmap(gdk_pixbuf_new(GDK_COLORSPACE_RGB, TRUE, 8, width, height)) {
    // A new pixbuf's memory is not initialised.
    gdk_pixbuf_fill(pixels_.get(), 0);
}

Bitmap Bitmap::render(const std::string& svg) {
    GError* error = nullptr;
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> document{
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error), g_object_unref};
    throwIfSet(error);
    // The pixbuf comes with a reference of its own, so it outlives the document, which is released
    // on return.
    return Bitmap{rsvg_handle_get_pixbuf(document.get())};
}

Bitmap Bitmap::load(const std::filesystem::path& file) {
    GError* error = nullptr;
    GdkPixbuf* pixels = gdk_pixbuf_new_from_file(file.c_str(), &error);
    throwIfSet(error);
    return Bitmap{pixels};
}

PixelBox Bitmap::bounds() const {
    return {0, 0, gdk_pixbuf_get_width(pixels_.get()), gdk_pixbuf_get_height(pixels_.get())};
}

// Steps by the rowstride, because rows may be padded beyond four bytes a pixel. `y` is not checked
// and must lie within the image.
std::span<Bitmap::Pixel> Bitmap::row(int y) const {
    guchar* first = gdk_pixbuf_get_pixels(pixels_.get()) + std::ptrdiff_t{y} * gdk_pixbuf_get_rowstride(pixels_.get());
    return {reinterpret_cast<Pixel*>(first), static_cast<std::size_t>(bounds().width)};
}

// `right` and `bottom` lie one past the ink: a lone pixel at (3, 5) gives 4 and 6, hence a box of
// 1x1. Without ink `right` stays 0, which no inked pixel allows.
PixelBox Bitmap::inkBounds() const {
    const PixelBox all = bounds();
    int left = all.width;
    int top = all.height;
    int right = 0;
    int bottom = 0;
    for (int y = 0; y < all.height; ++y) {
        for (int x = 0; const Pixel& pixel : row(y)) {
            if (pixel.alpha != 0) {
                left = std::min(left, x);
                top = std::min(top, y);
                right = std::max(right, x + 1);
                bottom = y + 1;
            }
            ++x;
        }
    }
    return right == 0 ? PixelBox{} : PixelBox{left, top, right - left, bottom - top};
}

void Bitmap::apply(Look look) {
    constexpr double pressedBrightness = 0.72;
    if (look == Look::Plain) return;
    for (int y = 0; y < bounds().height; ++y) {
        for (Pixel& pixel : row(y)) {
            // Lifted a little, or lacquer would turn nearly black.
            const double grey = 22 + 0.85 * (0.4 * pixel.red + 0.5 * pixel.green + 0.1 * pixel.blue);
            // Grey is computed before this loop, since writing red would change the sum for the
            // other two. White gives 22 + 0.85 * 255 = 238.75, stored as 238. Alpha is not
            // touched.
            for (unsigned char* value : {&pixel.red, &pixel.green, &pixel.blue}) {
                *value = channel(look == Look::Grey ? grey : *value * pressedBrightness);
            }
        }
    }
}

// Replaces the target's pixels, alpha included, where `blend` lets them show through.
void Bitmap::copy(const Bitmap& source, PixelBox from, int x, int y) {
    gdk_pixbuf_copy_area(source.pixels_.get(), from.x, from.y, from.width, from.height, pixels_.get(), x, y);
}

void Bitmap::blend(const Bitmap& source, PixelBox box) {
    const PixelBox from = source.bounds();
    // The offsets repeat the box's corner so that the source's corner lands there. The ratios make
    // it fill the box: 200 pixels over a width of 100 are scaled by 0.5.
    gdk_pixbuf_composite(source.pixels_.get(), pixels_.get(), box.x, box.y, box.width, box.height, box.x, box.y,
                         static_cast<double>(box.width) / from.width, static_cast<double>(box.height) / from.height,
                         GDK_INTERP_BILINEAR, 255);
}

std::string Bitmap::png() const {
    return encode("png", "compression", "2");
}

std::string Bitmap::jpeg() const {
    return encode("jpeg", "quality", "90");
}

std::string Bitmap::encode(const char* format, const char* option, const char* value) const {
    gchar* buffer = nullptr;
    gsize size = 0;
    GError* error = nullptr;
    gdk_pixbuf_save_to_buffer(pixels_.get(), &buffer, &size, format, &error, option, value, nullptr);
    throwIfSet(error);
    // The buffer is the caller's to free. The string copies it by size, as image data may contain
    // zero bytes.
    const std::unique_ptr<gchar, decltype(&g_free)> owner{buffer, g_free};
    return {buffer, size};
}

}  // namespace palace::bake
