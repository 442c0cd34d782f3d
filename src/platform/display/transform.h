#pragma once

#include <optional>

#include "platform/display/geometry.h"

namespace palace {

/// An affine map: where the two unit vectors and the origin go.
struct Transform {
    Point xAxis{1, 0};
    Point yAxis{0, 1};
    Point origin;

    Point direction(Point vector) const { return xAxis * vector.x + yAxis * vector.y; }
    Point apply(Point point) const { return origin + direction(point); }
    double determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }

    /// The map that applies `inner` first, then this one.
    Transform operator*(const Transform& inner) const {
        return {direction(inner.xAxis), direction(inner.yAxis), apply(inner.origin)};
    }

    /// The upright box around the mapped rectangle.
    Rect boxAround(const Rect& rect) const;

    /// The point that maps to `point`; nothing when a scale is 0.
    std::optional<Point> unapply(Point point) const;
};

}  // namespace palace
