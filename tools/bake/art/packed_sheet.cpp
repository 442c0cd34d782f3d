/*
 * Packs trimmed frames into one image and describes in JSON where each of them went. Frames are
 * cut to their ink, placed in rows, then copied to their slots and recorded with their place in
 * the sheet and in the untrimmed frame. Slots are measured in pixels and divided by the pack scale
 * only in the descriptor. That loses nothing, because trimming and gaps keep them at whole
 * multiples of the scale.
 */
#include "bake/art/packed_sheet.h"

#include <algorithm>
#include <map>

#include "base/json.h"

namespace palace::bake {
namespace {

constexpr int leastSide = 1024 * packScale;
constexpr int gap = 2 * packScale;  // Keeps a frame from bleeding into its neighbour when it is scaled.

struct Slot {
    // Points into the caller's vector, which must stay unchanged while the slots are in use.
    const Bitmap* frame;
    PixelBox trimmed;
    int x = 0;
    int y = 0;
};

/// Widened to whole natural units, and never empty.
PixelBox trimmedBox(const Bitmap& frame) {
    const PixelBox ink = frame.inkBounds();
    const auto down = [](int pixels) { return pixels / packScale * packScale; };
    // Rounds the start down and the end up. Ink from 3 with a length of 4 ends at 7, so it is
    // widened to 2 up to 8 and gives 6. A blank frame gets one natural unit.
    const auto span = [&](int from, int length) {
        return std::max(packScale, down(from + length + packScale - 1) - down(from));
    };
    return {down(ink.x), down(ink.y), span(ink.x, ink.width), span(ink.y, ink.height)};
}

/// Tallest first, in rows. Gives the sheet's box.
PixelBox arrange(std::map<std::string, Slot>& slots) {
    std::vector<Slot*> order;
    PixelBox sheet{.width = leastSide};
    for (auto& [name, slot] : slots) {
        order.push_back(&slot);
        // As wide as the widest frame at least, so any frame fits at the start of a row.
        sheet.width = std::max(sheet.width, slot.trimmed.width);
    }
    // With falling heights the first frame of a row decides how deep the row is. The stable sort
    // keeps equal heights in the order of the map, so the same frames give the same sheet.
    std::ranges::stable_sort(order, std::greater{}, [](const Slot* slot) { return slot->trimmed.height; });
    int x = 0;
    int y = 0;
    for (Slot* slot : order) {
        if (x + slot->trimmed.width > sheet.width) {
            x = 0;
            // The height so far is the bottom of all rows above.
            y = sheet.height + gap;
        }
        slot->x = x;
        slot->y = y;
        x += slot->trimmed.width + gap;
        sheet.height = std::max(sheet.height, y + slot->trimmed.height);
    }
    return sheet;
}

Json describe(const Slot& slot) {
    const PixelBox whole = slot.frame->bounds();
    return Json::record({{"x", slot.x / packScale},
                         {"y", slot.y / packScale},
                         {"width", slot.trimmed.width / packScale},
                         {"height", slot.trimmed.height / packScale},
                         {"sourceX", slot.trimmed.x / packScale},
                         {"sourceY", slot.trimmed.y / packScale},
                         {"sourceWidth", whole.width / packScale},
                         {"sourceHeight", whole.height / packScale}});
}

}  // namespace

PackedSheet packFrames(const std::vector<Bitmap>& frames) {
    std::map<std::string, Slot> slots;
    for (const Bitmap& frame : frames) slots.emplace(std::to_string(slots.size() + 1), Slot{&frame, trimmedBox(frame)});
    const PixelBox size = arrange(slots);

    Bitmap image{size.width, size.height};
    Json records = Json::list();
    Json frameIndex = Json::record();
    // Follows the text order of the names: with 12 frames it is "1", "10", "11", "12", "2", so
    // frame "2" is the fifth record. `frameIndex` maps each name to that place, counted from 1.
    for (int position = 0; const auto& [name, slot] : slots) {
        image.copy(*slot.frame, slot.trimmed, slot.x, slot.y);
        records.push(describe(slot));
        frameIndex.set(name, ++position);
    }
    const Json sheet = Json::record({{"frames", records},
                                     {"sheetContentWidth", size.width / packScale},
                                     {"sheetContentHeight", size.height / packScale}});
    return {std::move(image), Json::record({{"sheet", sheet}, {"frameIndex", frameIndex}}).dump()};
}

}  // namespace palace::bake
