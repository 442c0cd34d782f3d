#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/display/display_object.h"

namespace palace {

struct TextLayout;

enum class TextAlign { Left, Center, Right };

struct TextStyle {
    double size = 24;  ///< Multiplied by the stage's text scale when a text is made.
    Color color = Color::white();
    bool bold = false;
    double wrapWidth = 0;  ///< Above 0, lines break to fit and the text is exactly this wide.
    TextAlign align = TextAlign::Left;
    /// For a text that a server sent, which may hold anything: a character that the fonts lack, or a control or
    /// format character, draws as a stand-in, and is not reported missing as it is in the game's own texts.
    bool fromServer = false;

    /// The same style in another colour, for a named style whose colour tells a state.
    [[nodiscard]] constexpr TextStyle withColor(Color other) const {
        TextStyle style = *this;
        style.color = other;
        return style;
    }
};

/// One or more lines, whose width and height can be read at once.
class Text : public DisplayObject {
public:
    Text(Parent parent, std::string_view text, const TextStyle& style);

    const std::string& text() const { return text_; }
    void setText(std::string_view text);
    Color color() const { return style_.color; }
    void setColor(Color color) { change(style_.color, color); }
    double fontSize() const { return style_.size; }
    /// Taken as it is, without the stage's text scale.
    void setFontSize(double size);
    int lineCount() const;
    /// The width that `text` would have on one line in this font.
    double measure(std::string_view text) const;

    Rect localBounds() const override;
    Description describe() const override { return {"text", text_}; }
    void draw(Canvas& canvas) const override;

private:
    void layOut();

    std::string text_;
    TextStyle style_;
    std::shared_ptr<const TextLayout> layout_;
};

}  // namespace palace
