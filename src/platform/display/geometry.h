/*
 * Supplies the value types for points, sizes, rectangles, colours and placements, with the
 * arithmetic on them. Coordinates are doubles and colour components are ints; operations return
 * new values and leave their operands alone. A rectangle stores its corner and extent, and derives
 * the right and bottom edges on each call. anchorOf() turns a reference point into fractions of a
 * size, and the constants at the end fix a screen of 480 by 800 units.
 */
#pragma once

#include <algorithm>
#include <optional>
#include <type_traits>

namespace palace {

/// Lets `{240, y + 35 * i}` mix whole numbers and fractions without narrowing.
template <class T>
concept Arithmetic = std::is_arithmetic_v<T>;

struct Point {
    double x = 0;
    double y = 0;

    constexpr Point() = default;
    constexpr Point(Arithmetic auto atX, Arithmetic auto atY)
        : x(static_cast<double>(atX)), y(static_cast<double>(atY)) {}

    // Compares the doubles exactly, so two results that differ only by rounding are unequal.
    constexpr bool operator==(const Point&) const = default;
    constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    constexpr Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    constexpr Point operator*(double factor) const { return {x * factor, y * factor}; }
};

struct Size {
    double width = 0;
    double height = 0;

    constexpr Size() = default;
    constexpr Size(Arithmetic auto w, Arithmetic auto h)
        : width(static_cast<double>(w)), height(static_cast<double>(h)) {}

    constexpr bool operator==(const Size&) const = default;
};

/// `x` and `y` are the top left corner.
struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    constexpr Rect() = default;
    constexpr Rect(Arithmetic auto left, Arithmetic auto top, Arithmetic auto w, Arithmetic auto h)
        : x(static_cast<double>(left)),
          y(static_cast<double>(top)),
          width(static_cast<double>(w)),
          height(static_cast<double>(h)) {}

    // A size of 100 by 40 around the origin gives x = -50 and y = -20, so right() is 50 and
    // bottom() is 20.
    static constexpr Rect around(Point center, Size size) {
        return {center.x - size.width / 2, center.y - size.height / 2, size.width, size.height};
    }

    constexpr bool operator==(const Rect&) const = default;
    constexpr double right() const { return x + width; }
    constexpr double bottom() const { return y + height; }
    constexpr Point topLeft() const { return {x, y}; }
    constexpr Point center() const { return {x + width / 2, y + height / 2}; }
    constexpr Size size() const { return {width, height}; }
    constexpr bool empty() const { return width <= 0 || height <= 0; }
    // The left and top edges belong to the rectangle, the right and bottom ones do not, so a point
    // on the edge between two neighbours falls in one of them. An empty rectangle contains no
    // point.
    constexpr bool contains(Point p) const { return p.x >= x && p.x < right() && p.y >= y && p.y < bottom(); }
    // Both sides move, hence twice the amount: 10 by 10 at (0, 0) grown by 2 is 14 by 14 at (-2,
    // -2).
    constexpr Rect grown(double by) const { return {x - by, y - by, width + 2 * by, height + 2 * by}; }

    // An empty rectangle still counts with its position: one at x = 0 united with a box from 100
    // to 150 spans 0 to 150. Leave out beforehand what must not stretch the result.
    constexpr Rect united(const Rect& other) const {
        const double left = std::min(x, other.x);
        const double top = std::min(y, other.y);
        return {left, top, std::max(right(), other.right()) - left, std::max(bottom(), other.bottom()) - top};
    }

    // Without an overlap the size stops at 0 instead of turning negative: 0 to 10 with 20 to 30
    // gives left 20 and width 0.
    constexpr Rect intersected(const Rect& other) const {
        const double left = std::max(x, other.x);
        const double top = std::max(y, other.y);
        return {left, top, std::max(0.0, std::min(right(), other.right()) - left),
                std::max(0.0, std::min(bottom(), other.bottom()) - top)};
    }
};

/// Components from 0 to 255.
struct Color {
    int r = 0;
    int g = 0;
    int b = 0;
    int a = 255;

    static constexpr Color grey(int level) { return {level, level, level}; }
    static constexpr Color white() { return grey(255); }
    static constexpr Color black() { return grey(0); }
    static constexpr Color clear() { return {0, 0, 0, 0}; }

    constexpr bool operator==(const Color&) const = default;
    constexpr Color withAlpha(int alpha) const { return {r, g, b, alpha}; }
};

/// The point of an object that its x and y place.
enum class ReferencePoint {
    // Numbered from 1, row by row; the arithmetic in anchorOf() rests on this order.
    TopLeft = 1,
    TopCenter,
    TopRight,
    CenterLeft,
    Center,
    CenterRight,
    BottomLeft,
    BottomCenter,
    BottomRight,
};

/// The fractions of width and height that a reference point stands for; the centre for an unknown one.
constexpr Point anchorOf(ReferencePoint point) {
    if (point < ReferencePoint::TopLeft || point > ReferencePoint::BottomRight) return {0.5, 0.5};
    const int index = static_cast<int>(point) - 1;
    // BottomCenter is 8, so its index is 7: column 7 % 3 = 1 gives 0.5 and row 7 / 3 = 2 gives 1.
    // The row needs the integer division.
    return {(index % 3) * 0.5, (index / 3) * 0.5};
}

/// Where to put an object. Without a reference point the object keeps its own: at first the centre, or a group's
/// origin.
struct Place {
    double x = 0;
    double y = 0;
    std::optional<ReferencePoint> reference;

    constexpr Place() = default;
    constexpr Place(Arithmetic auto atX, Arithmetic auto atY, std::optional<ReferencePoint> point = {})
        : x(static_cast<double>(atX)), y(static_cast<double>(atY)), reference(point) {}
    constexpr Place(Point at, std::optional<ReferencePoint> point = {}) : x(at.x), y(at.y), reference(point) {}
};

inline constexpr double screenW = 480;
inline constexpr double screenH = 800;
inline constexpr Size screenSize{screenW, screenH};
inline constexpr Point screenCenter{screenW / 2, screenH / 2};
inline constexpr Rect screenRect{0, 0, screenW, screenH};

}  // namespace palace
