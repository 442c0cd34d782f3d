/*
 * Moves a large picture by touch and lets it glide on afterwards. A drag holds the last finger
 * position in `finger_` while a frame task samples the speed; the end of the touch swaps that task
 * for the glide, which starts from the last sample. Both keep the position within the ranges
 * worked out from the picture's size.
 */
#include "ui/scrollers/map_view.h"

#include <cmath>

#include "platform/display/stage.h"

namespace palace {

MapView::MapView(Parent parent, MapViewOptions options) : Group(parent), options_(*this, std::move(options)) {
    setPosition({options_->left, options_->top});
    if (!options_->isLock) onTouch([this](const TouchEvent& touch) { handleTouch(touch); });
}

void MapView::takeFocus(const TouchEvent& touch) {
    // Checked here too, because a button may pass on a touch even though a locked view listens to
    // none.
    if (!options_->isLock) stage().input().handOver(touch, *this);
}

void MapView::handleTouch(const TouchEvent& touch) {
    if (touch.phase == TouchPhase::Began) return beginDrag(touch.position);
    if (!finger_) return;
    if (!touch.isOver()) return drag(touch.position);

    finger_.reset();
    motion_.cancel();
    motion_ = onFrame([this](const FrameEvent& frame) { glide(frame.delta); });
}

void MapView::beginDrag(Point finger) {
    finger_ = finger;
    sampled_ = position();
    velocity_ = {};
    motion_.cancel();
    motion_ = onFrame([this](const FrameEvent& frame) {
        // Moving 8 units in a 16 ms frame gives a speed of 0.5. A finger that rests for a frame
        // brings it back to 0, so no glide follows. The test avoids a division by zero.
        if (frame.delta > 0ms) velocity_ = (position() - sampled_) * (1 / frame.delta.count());
        sampled_ = position();
    });
}

void MapView::drag(Point finger) {
    const Point delta = finger - *std::exchange(finger_, finger);
    if (!options_->xLock) setX(std::clamp(x() + delta.x, xRange().low, xRange().high));
    if (!options_->yLock) setY(std::clamp(y() + delta.y, yRange().low, yRange().high));
}

void MapView::glide(Millis delta) {
    const auto advance = [&](double at, double& speed, Range range) {
        speed = std::abs(speed) < options_->velocityMin ? 0 : speed * options_->friction;
        const double next = std::floor(at + speed * delta.count());
        // Reaching an edge stops this axis alone; the glide ends when both speeds are 0.
        if (next < range.low || next > range.high) speed = 0;
        return std::clamp(next, range.low, range.high);
    };
    setPosition({advance(x(), velocity_.x, xRange()), advance(y(), velocity_.y, yRange())});
    if (velocity_ == Point{}) motion_.cancel();
    if (options_->xListener) options_->xListener(x());
}

MapView::Range MapView::xRange() const {
    // On a 480-unit screen with no margins, a picture 1000 wide may move from -520 to 0. For one
    // narrower than the screen, `min` makes both ends equal, which pins it and keeps low from
    // exceeding high, as std::clamp requires.
    return {std::min(screenW - contentSize().width - options_->right, options_->left), options_->left};
}

MapView::Range MapView::yRange() const {
    return {std::min(screenH - contentSize().height - options_->bottom, options_->top), options_->top};
}

Size MapView::contentSize() const {
    // Not the box around all the children: a cloud that drifts off the picture must not widen the range.
    return children().empty() ? Size{} : children().front()->bounds().size();
}

Handle<MapView> newMapView(Group& parent, MapViewOptions options) {
    return parent.add<MapView>(std::move(options));
}

}  // namespace palace
