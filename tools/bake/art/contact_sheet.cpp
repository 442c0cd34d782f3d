/*
 * Lays the chosen images out on one sheet and returns it as a PNG. After loading, `arrange` writes
 * a box into each entry and gives the sheet's height. The background and all labels are then
 * rendered as one SVG, and the images are blended onto it. Both of these steps read the boxes, so
 * arranging has to come first.
 */
#include "bake/art/contact_sheet.h"

#include <algorithm>

#include <fmt/format.h>

#include "bake/art/bitmap.h"
#include "bake/job.h"

namespace palace::bake {
namespace {

constexpr int sheetWidth = 1600;
constexpr int gap = 10;
constexpr int labelHeight = 26;
constexpr int labelLetterWidth = 6;
constexpr double tallest = 480;
constexpr std::size_t fewImages = 16;  // So few are shown at the pack's full resolution.

struct Entry {
    Bitmap image;
    std::string name;
    PixelBox box;
};

/// Sizes and places the entries, and gives the sheet's height.
int arrange(std::vector<Entry>& entries) {
    const double zoom = entries.size() <= fewImages ? packScale : 1;
    int x = gap;
    int y = gap;
    int bottom = 0;
    for (auto& [image, name, box] : entries) {
        const PixelBox pixels = image.bounds();
        // The least of three limits: the zoom, the height and the width. Among few images the zoom
        // is 2, so one of 400x1920 pixels gets min(1, 960 / 1920, 1580 / 400) = 0.5 and is shown
        // at 200x960.
        const double scale =
            std::min({zoom / packScale, zoom * tallest / pixels.height, (sheetWidth - 2.0 * gap) / pixels.width});
        // At least one pixel, or a very thin image would get an empty box.
        box.width = std::max(1, static_cast<int>(pixels.width * scale));
        box.height = std::max(1, static_cast<int>(pixels.height * scale));
        // A cell is as wide as its image or its label, whichever is wider, and the label counts
        // for at least 7 * 6 = 42 pixels.
        const int cellWidth = std::max(box.width, labelLetterWidth * std::max(7, static_cast<int>(name.size())));
        if (x + cellWidth > sheetWidth) {
            x = gap;
            // `bottom` already includes the label and gap of the deepest cell so far, so the new
            // row clears them all.
            y = bottom;
        }
        box.x = x;
        box.y = y;
        x += cellWidth + gap;
        bottom = std::max(bottom, y + box.height + labelHeight + gap);
    }
    return bottom;
}

Bitmap renderLabels(const std::vector<Entry>& entries, int height) {
    std::string svg = fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}" font-size="11" )"
                                  R"(font-family="Noto Sans CJK TC"><rect width="100%" height="100%" fill="#565c63"/>)",
                                  sheetWidth, height);
    for (const auto& [image, name, box] : entries) {
        const int top = box.y + box.height;
        svg += fmt::format(
            R"(<text x="{0}" y="{1}" fill="#fff">{2}</text><text x="{0}" y="{3}" fill="#bbb">{4}x{5}</text>)", box.x,
            top + labelHeight / 2, name, top + labelHeight, image.bounds().width / packScale,
            image.bounds().height / packScale);
    }
    return Bitmap::render(svg + "</svg>");
}

}  // namespace

std::string contactSheet(const std::filesystem::path& pack, const std::vector<std::string>& paths) {
    std::vector<Entry> entries;
    for (const std::filesystem::path path : paths) {
        if (path.extension() == ".png" || path.extension() == ".jpg") {
            entries.push_back({Bitmap::load(pack / path), path.stem(), {}});
        }
    }
    // Without entries the sheet would have a height of 0.
    if (entries.empty()) throw BakeError("no image matches");

    // `renderLabels` takes the entries by reference, and `arrange` finishes before its body runs,
    // so it sees the boxes filled in.
    Bitmap sheet = renderLabels(entries, arrange(entries));
    for (const Entry& entry : entries) sheet.blend(entry.image, entry.box);
    return sheet.png();
}

}  // namespace palace::bake
