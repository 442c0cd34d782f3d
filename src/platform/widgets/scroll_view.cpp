/*
 * Slides a content group behind a clipped window, moved by finger, wheel or timed scroll. Offsets
 * start at 0 and go negative, down to the limit that furthest() works out afresh from the
 * content's bounds. Every move passes through moveContent, which places the content before it
 * updates the bar and calls onScrolled, since both read the new position. motion_ holds one task
 * at a time, so the speed sampler, the glide and a timed scroll each cancel the one before.
 */
#include "platform/widgets/scroll_view.h"

#include <cmath>

#include "platform/display/stage.h"
#include "platform/widgets/theme.h"

namespace palace {

namespace {

constexpr double wheelStep = 60;
constexpr double slowestGlide = 0.02;
/// Past either end, the content follows the finger only by this share.
constexpr double overscrollGive = 0.35;
constexpr Millis springBackTime = 250ms;
constexpr double barWidth = 4;

}  // namespace

// options_ must stay declared before content_, because padding() reads it while content_ is being
// made.
ScrollView::ScrollView(Parent parent, ScrollViewOptions options)
    : Group(parent), options_(*this, std::move(options)), content_(addGroup(padding())) {
    setPosition(options_->area.topLeft());
    const Rect window{0, 0, options_->area.width, options_->area.height};
    setClip(window);
    // A clear one too lets a drag start between the rows.
    addBox(window.size(), options_->background, window.center())->toBack();
    onTouch([this](const TouchEvent& touch) { handleTouch(touch); });
    onWheel([this](const WheelEvent& wheel) { return handleWheel(wheel); });
    if (!options_->showsBar) return;
    bar_ = addBox({barWidth, 0}, theme::gold.withAlpha(190), {options_->area.width - 2, 0, ReferencePoint::TopRight});
    bar_->setCornerRadius(barWidth / 2);
}

void ScrollView::scrollTo(Point offset, Millis time) {
    motion_.cancel();
    const Point from = contentPosition();
    const Point way = clamped(offset) - from;
    // A scroll that goes nowhere still calls moveContent, so onScrolled runs.
    if (time <= 0ms || way == Point{}) return moveContent(clamped(offset));
    motion_ = animate({.time = time, .easing = Easing::OutQuad, .onStep = [this, from, way](double share) {
                           moveContent(from + way * share);
                       }});
}

void ScrollView::setLocked(bool horizontal, bool vertical) {
    // The locks bind the finger and the wheel only; scrollTo ignores them.
    options_->horizontalScrollDisabled = horizontal;
    options_->verticalScrollDisabled = vertical;
}

void ScrollView::takeFocus(const TouchEvent& touch) {
    stage().input().handOver(touch, *this);
}

Point ScrollView::furthest() const {
    const Rect extent = content_->localBounds();
    // In a view 300 high, content of 500 with padding of 20 above and 10 below ends at 530, so the
    // limit is -230. Content that ends inside the view gives 0 and cannot scroll.
    const Point end =
        padding() + Point{extent.right() + options_->rightPadding, extent.bottom() + options_->bottomPadding};
    return {std::min(0.0, options_->area.width - end.x), std::min(0.0, options_->area.height - end.y)};
}

Point ScrollView::clamped(Point offset) const {
    // furthest() never exceeds 0, as std::clamp needs a lower bound no greater than the upper.
    const Point limit = furthest();
    return {std::clamp(offset.x, limit.x, 0.0), std::clamp(offset.y, limit.y, 0.0)};
}

Point ScrollView::alongFreeAxes(Point motion) const {
    return {options_->horizontalScrollDisabled ? 0 : motion.x, options_->verticalScrollDisabled ? 0 : motion.y};
}

void ScrollView::handleTouch(const TouchEvent& touch) {
    if (touch.phase == TouchPhase::Began && !finger_) beginDrag(touch);
    // Neither a second finger nor one that came down elsewhere drags, or turns a listener's pages.
    if (!finger_ || finger_->id != touch.id) return;
    if (touch.phase == TouchPhase::Moved) drag(touch);
    if (touch.isOver()) endDrag();
    // Called last, so that a listener's own scrollTo at the end of a touch replaces the glide.
    if (options_->listener) options_->listener(touch);
}

bool ScrollView::handleWheel(const WheelEvent& wheel) {
    const double turn = wheel.notches.y * wheelStep;
    // With the vertical axis locked, the wheel scrolls sideways.
    const Point motion = alongFreeAxes(options_->verticalScrollDisabled ? Point{turn, 0} : Point{0, turn});
    if (motion == Point{} || finger_) return false;
    scrollTo(contentPosition() + motion);
    return true;
}

void ScrollView::beginDrag(const TouchEvent& touch) {
    finger_ = touch;
    sampled_ = contentPosition();
    velocity_ = {};
    motion_.cancel();
    // Averaged with the frame before, since a mouse does not report a move in every frame.
    motion_ = onFrame([this](const FrameEvent& frame) {
        // A frame of no length would divide by zero. From rest, a steady 1 unit a millisecond
        // reads as 0.5, then 0.75.
        if (frame.delta > 0ms)
            velocity_ = (velocity_ + (contentPosition() - sampled_) * (1 / frame.delta.count())) * 0.5;
        sampled_ = contentPosition();
    });
}

void ScrollView::drag(const TouchEvent& touch) {
    const Point motion = alongFreeAxes(screenToLocal(touch.position) - screenToLocal(finger_->position));
    finger_ = touch;
    const Point wanted = contentPosition() + motion;
    if (clamped(wanted) == wanted) return moveContent(wanted);
    // Past an end, 20 units of finger move the content by 7. Without the bounce it stops at the
    // limit.
    moveContent(options_->isBounceEnabled ? contentPosition() + motion * overscrollGive : clamped(wanted));
}

void ScrollView::endDrag() {
    finger_.reset();
    motion_.cancel();
    motion_ = onFrame([this](const FrameEvent& frame) { glide(frame.delta); });
}

void ScrollView::glide(Millis delta) {
    if (clamped(contentPosition()) != contentPosition()) return scrollTo(contentPosition(), springBackTime);
    // Friction counts frames, not time: at 0.93, a speed of 1 falls below slowestGlide in the 54th
    // frame.
    velocity_ = velocity_ * options_->friction;
    const Point next = clamped(contentPosition() + velocity_ * delta.count());
    if (next == contentPosition() || std::hypot(velocity_.x, velocity_.y) < slowestGlide) return motion_.cancel();
    moveContent(next);
}

void ScrollView::moveContent(Point offset) {
    content_->setPosition(offset + padding());
    if (bar_) updateBar();
    onScrolled();
}

void ScrollView::updateBar() {
    const double view = options_->area.height;
    const double range = -furthest().y;
    bar_->setVisible(range > 0);
    bar_->setSize({barWidth, view * view / (view + range)});
    // A view of 300 with a range of 300 has a bar of 150, whose y runs from 0 to 150. Clamping
    // keeps it inside the view during overscroll.
    bar_->setY(-clamped(contentPosition()).y * view / (view + range));
}

}  // namespace palace
