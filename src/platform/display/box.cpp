/*
 * Paints a rectangle through the canvas, and asks for a new frame only when a stroke setting
 * changes.
 */
#include "platform/display/box.h"

#include "platform/display/canvas.h"

namespace palace {
namespace {

constexpr int faintestAlpha = 3;  // 0.01 of 255

}  // namespace

void Box::setStroke(Color color, double width) {
    change(stroke_, color);
    change(strokeWidth_, width);
}

void Box::draw(Canvas& canvas) const {
    // Only the drawn colour is raised; `fill_` keeps its alpha of 0.
    canvas.fillBox(localBounds(), cornerRadius_, fill_.a > 0 ? fill_ : fill_.withAlpha(faintestAlpha));
    if (strokeWidth_ > 0) canvas.strokeBox(localBounds(), cornerRadius_, strokeWidth_, stroke_);
}

}  // namespace palace
