/*
 * Maps boxes forwards and points backwards through an affine transform.
 */
#include "platform/display/transform.h"

#include <cmath>

namespace palace {

Rect Transform::boxAround(const Rect& rect) const {
    // Absolute values let turns and mirrorings add to the extent. A quarter turn, with axes (0, 1)
    // and (-1, 0), makes a 4 by 2 box 2 wide and 4 high.
    const Size size{std::abs(xAxis.x * rect.width) + std::abs(yAxis.x * rect.height),
                    std::abs(xAxis.y * rect.width) + std::abs(yAxis.y * rect.height)};
    return Rect::around(apply(rect.center()), size);
}

std::optional<Point> Transform::unapply(Point point) const {
    const double area = determinant();
    // At 0 the map flattens the plane, so no single point can be found, and the division below
    // would fail.
    if (area == 0) return std::nullopt;
    const Point offset = point - origin;
    return Point{(offset.x * yAxis.y - offset.y * yAxis.x) / area, (offset.y * xAxis.x - offset.x * xAxis.y) / area};
}

}  // namespace palace
