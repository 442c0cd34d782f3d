/*
 * Keeps a finished layout beside a string and its style. A new text or size replaces the layout,
 * and the bounds, the line count and the drawing all read it; a new colour needs none, as it is
 * passed in when drawing.
 */
#include "platform/display/text.h"

#include "platform/display/canvas.h"
#include "platform/display/fonts.h"
#include "platform/display/stage.h"

namespace palace {

Text::Text(Parent parent, std::string_view text, const TextStyle& style)
    : DisplayObject(parent), text_(text), style_(style) {
    // Scaled once: 24 at a scale of 1.5 becomes 36, and later scale changes pass this text by.
    style_.size *= stage().textScale();
    layOut();
}

void Text::setText(std::string_view text) {
    if (!alive() || text == text_) return;
    text_ = text;
    layOut();
}

void Text::setFontSize(double size) {
    if (!alive() || size == style_.size) return;
    style_.size = size;
    layOut();
}

void Text::layOut() {
    layout_ = std::make_shared<const TextLayout>(stage().fonts().layOut(text_, style_));
    invalidate();
}

int Text::lineCount() const {
    return layout_->lineCount;
}

double Text::measure(std::string_view text) const {
    // The wrap width is left at 0, so the text is not broken to fit.
    return stage()
        .fonts()
        .layOut(text, {.size = style_.size, .bold = style_.bold, .fromServer = style_.fromServer})
        .size.width;
}

Rect Text::localBounds() const {
    return Rect::around({}, layout_->size);
}

void Text::draw(Canvas& canvas) const {
    canvas.drawText(*layout_, localBounds().topLeft(), style_.color);
}

}  // namespace palace
