#pragma once

#include <functional>
#include <optional>

#include "platform/display/group.h"
#include "platform/display/held.h"

namespace palace {

struct MapViewOptions {
    // How far the content may be pulled past each edge of the screen.
    double left = 0;
    double right = 0;
    double top = 0;
    double bottom = 0;
    double friction = 0.9;                    ///< applied to the glide's speed once a frame
    double velocityMin = 0.01;                ///< units a millisecond, below which an axis stops
    std::function<void(double x)> xListener;  ///< after every frame of a glide
    bool xLock = false;
    bool yLock = false;
    bool isLock = false;  ///< takes no touch at all
};

/// A picture larger than the screen, which follows a drag and glides on.
/// Its content starts at its origin, and its first child, the picture, gives its size.
class MapView : public Group {
public:
    MapView(Parent parent, MapViewOptions options);

    void setmapScrollViewX(double x, double y = 0) { setPosition({x, y}); }
    [[nodiscard]] double getmapScrollViewX() const { return x(); }

    /// Takes over a touch that a building holds; the drag starts where the finger now is.
    void takeFocus(const TouchEvent& touch);

    /// Stops a glide.
    void cleanUp() { motion_.cancel(); }

private:
    struct Range {
        double low;
        double high;
    };

    void handleTouch(const TouchEvent& touch);
    void beginDrag(Point finger);
    void drag(Point finger);
    void glide(Millis delta);
    [[nodiscard]] Range xRange() const;
    [[nodiscard]] Range yRange() const;
    [[nodiscard]] Size contentSize() const;

    Held<MapViewOptions> options_{*this};
    std::optional<Point> finger_;  ///< while a drag is in progress
    Point sampled_;
    Point velocity_;
    Task motion_;  ///< the speed sampler during a drag, the glide after it
};

Handle<MapView> newMapView(Group& parent, MapViewOptions options = {});

}  // namespace palace
