#pragma once

#include "platform/display/display_object.h"

namespace palace {

/// A filled rectangle. A fill with alpha 0 is drawn at 0.01, and takes touches like any other.
class Box : public DisplayObject {
public:
    Box(Parent parent, Size size, Color fill) : DisplayObject(parent), size_(size), fill_(fill) {}

    Color fillColor() const { return fill_; }
    void setFillColor(Color fill) { change(fill_, fill); }
    /// An outline centred on the edge.
    void setStroke(Color color, double width);
    /// Half the side makes a disc of a square.
    void setCornerRadius(double radius) { change(cornerRadius_, radius); }

    void setSize(Size size) override { change(size_, size); }
    Rect localBounds() const override { return Rect::around({}, size_); }
    Description describe() const override { return {"box", {}}; }
    void draw(Canvas& canvas) const override;

private:
    Size size_;
    Color fill_;
    Color stroke_;
    double strokeWidth_ = 0;
    double cornerRadius_ = 0;
};

}  // namespace palace
