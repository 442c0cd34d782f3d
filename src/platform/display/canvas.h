#pragma once

#include "platform/display/geometry.h"

namespace palace {

struct Picture;
struct TextLayout;

/// What a display object paints on, in its local units. The canvas applies its transform, alpha, clip and mask.
class Canvas {
public:
    /// `source` is in fractions of the picture's width and height.
    virtual void drawPicture(const Picture& picture, const Rect& source, const Rect& target, Color tint,
                             bool greyscale) = 0;
    virtual void drawText(const TextLayout& layout, Point topLeft, Color color) = 0;
    virtual void fillBox(const Rect& box, double cornerRadius, Color color) = 0;
    virtual void strokeBox(const Rect& box, double cornerRadius, double width, Color color) = 0;

    /// A part of a whole of `size`, as `drawPicture` wants it.
    static Rect fractionOf(const Rect& part, Size size) {
        return {part.x / size.width, part.y / size.height, part.width / size.width, part.height / size.height};
    }

protected:
    Canvas() = default;
    ~Canvas() = default;
};

}  // namespace palace
