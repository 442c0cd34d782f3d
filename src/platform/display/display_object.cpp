/*
 * Keeps a node's links in the display tree, its placement and its input listeners. Removal has two
 * stages: remove() takes a whole subtree out of the tree, marks it dead and queues it on the
 * stage, while release() lets go of listeners, children and stored callbacks. Between the two the
 * objects still exist, but requests for timers, transitions or listeners do nothing.
 */
#include "platform/display/display_object.h"

#include <cmath>
#include <numbers>

#include "platform/display/pictures.h"
#include "platform/display/stage.h"
#include "platform/input/listeners.h"
#include "platform/time/scheduler.h"

namespace palace {

Rect Mask::bounds() const {
    return Rect::around(offset, {picture->size.width * std::abs(scale.x), picture->size.height * std::abs(scale.y)});
}

DisplayObject::DisplayObject(Parent parent)
    : stage_(*parent.stage_), life_(new HandleBase::Life{.object = this}), census_(stage_.census_) {
    // Without a group the object is a root: alive, but in no list of children.
    if (!parent.group_) return;
    if (parent.group_->alive()) {
        parent_ = parent.group_;
        parent_->children_.emplace_back(this);
        invalidate();
    } else {
        // A removed group takes no more children. The new object starts out dead and joins the
        // removed ones, so the code that made it can go on using it without effect.
        life_->alive = false;
        stage_.removed_.emplace_back(this);
    }
}

DisplayObject::~DisplayObject() {
    if (!life_->object) return;
    // No handle let go of it, so a derived constructor has thrown: leave the tree and orphan the handles.
    const Handle<> self{this};
    *life_ = {.object = nullptr, .handles = life_->handles, .alive = false};
    detach();
    // It is queued there if its group was already dead when it was made.
    std::erase(stage_.removed_, self);
}

void DisplayObject::remove() {
    if (!alive()) return;
    // This must come before retire(), since a dead object no longer asks for a frame.
    invalidate();
    // Leaving the group's list drops a handle to this object, so this one holds it until the end
    // of the method.
    const Handle<> self{this};
    detach();
    std::vector<Handle<>> retired;
    retire(retired);
    stage_.removed_.insert(stage_.removed_.end(), retired.begin(), retired.end());
    // By now the whole subtree is dead and queued. The loop walks its own list, so a hook that
    // removes further objects does not disturb it.
    for (const Handle<>& object : retired) object->onRemove();
}

void DisplayObject::detach() {
    if (Group* group = std::exchange(parent_, nullptr)) std::erase(group->children_, Handle<>{this});
}

void DisplayObject::retire(std::vector<Handle<>>& retired) {
    life_->alive = false;
    parent_ = nullptr;
    retired.emplace_back(this);
    // The children stay in the group's list until release(); only their links upwards are cut
    // here.
    if (Group* group = asGroup()) {
        for (const Handle<>& child : group->children_) child->retire(retired);
    }
}

void DisplayObject::release() {
    listeners_.reset();
    if (Group* group = asGroup()) group->children_.clear();
    onRelease();
    // The list is taken out first, so nothing a callback does to `drops_` can upset the loop.
    for (const auto& drop : std::exchange(drops_, {})) drop();
}

void DisplayObject::toFront() {
    if (parent_) parent_->insert(*this);
}

void DisplayObject::toBack() {
    if (parent_) parent_->insert(*this, 0);
}

void DisplayObject::invalidate() const {
    if (alive()) stage_.invalidate();
}

void DisplayObject::place(const Place& place) {
    if (place.reference) setReferencePoint(*place.reference);
    setPosition({place.x, place.y});
}

Size DisplayObject::size() const {
    const Size natural = naturalSize();
    return {natural.width * stretch_.x, natural.height * stretch_.y};
}

void DisplayObject::setSize(Size size) {
    const Size natural = naturalSize();
    // Kept as a ratio, so the size follows later changes of the natural size. A natural 100 by 50
    // set to 200 by 25 stretches by 2 and 0.5. A side of 0 cannot be stretched and takes 1.
    change(stretch_, {natural.width > 0 ? size.width / natural.width : 1.0,
                      natural.height > 0 ? size.height / natural.height : 1.0});
}

bool DisplayObject::isShown() const {
    return alive() && visible_ && (!parent_ || parent_->isShown());
}

void DisplayObject::setMask(std::string_view path, Point offset) {
    if (!alive()) return;
    auto picture = stage_.pictures().require(path);
    // Without its mask an object at least stays usable.
    mask_ = picture->found() ? std::make_unique<Mask>(Mask{.picture = std::move(picture), .offset = offset}) : nullptr;
    invalidate();
}

void DisplayObject::setMaskOffset(Point offset) {
    if (mask_) change(mask_->offset, offset);
}

void DisplayObject::setMaskScale(double xScale, double yScale) {
    if (mask_) change(mask_->scale, {xScale, yScale});
}

void DisplayObject::clearMask() {
    mask_.reset();
    invalidate();
}

std::optional<Rect> DisplayObject::visibleArea() const {
    return mask_ ? std::optional{mask_->bounds()} : std::nullopt;
}

Transform DisplayObject::transform() const {
    const Point scale{scale_.x * stretch_.x, scale_.y * stretch_.y};
    const Point placed = position_ + shift_;
    // Scale acts along the object's own axes, before the rotation. With an x scale of 2 and a
    // rotation of 90 degrees, the x axis becomes (0, 2).
    Transform result{.xAxis = {scale.x, 0}, .yAxis = {0, scale.y}, .origin = placed};
    if (rotation_ != 0) {
        const double angle = rotation_ * std::numbers::pi / 180;
        const Point turned{std::cos(angle), std::sin(angle)};
        result.xAxis = turned * scale.x;
        result.yAxis = Point{-turned.y, turned.x} * scale.y;
    }
    if (anchor_) {
        const Rect box = localBounds();
        // Moves the origin so that the anchor, not the local origin, lands on the given position.
        // For a 100 by 40 box around its centre, anchor (0, 0) is the corner (-50, -20); unscaled
        // and unrotated, the origin then lies 50 right of and 20 below that position.
        result.origin = placed - result.direction({box.x + box.width * anchor_->x, box.y + box.height * anchor_->y});
    }
    return result;
}

Transform DisplayObject::screenTransform() const {
    return parent_ ? parent_->screenTransform() * transform() : transform();
}

Task DisplayObject::after(Millis delay, std::function<void()> action) {
    return every(delay, std::move(action), 1);
}

Task DisplayObject::every(Millis interval, std::function<void()> action, int count) {
    // A dead object or an empty action yields an empty Task, so callers need not check first.
    return alive() && action ? stage_.scheduler().addTimer(*this, interval, count, std::move(action)) : Task{};
}

Task DisplayObject::addFrameCallback(Listener<FrameEvent> callback) {
    return alive() ? stage_.scheduler().addFrameCallback(*this, std::move(callback)) : Task{};
}

Task DisplayObject::animate(Transition transition) {
    return alive() ? stage_.scheduler().addTransition(*this, std::move(transition)) : Task{};
}

void DisplayObject::cancelTransitions() {
    if (alive()) stage_.scheduler().cancelTransitions(*this);
}

Listeners& DisplayObject::ownListeners() {
    if (!listeners_) listeners_ = std::make_unique<Listeners>();
    return *listeners_;
}

template <class Event>
void DisplayObject::listen(Listener<Event> listener) {
    if (!alive()) return;
    std::get<Listeners::List<Event>>(ownListeners().lists)
        .push_back(std::make_shared<Listener<Event>>(std::move(listener)));
}

// The body of listen() is visible only here, while the header's templates call it from elsewhere.
// An event type used there needs its own line, or the program does not link.
template void DisplayObject::listen(Listener<TouchEvent>);
template void DisplayObject::listen(Listener<TapEvent>);
template void DisplayObject::listen(Listener<WheelEvent>);
template void DisplayObject::listen(Listener<KeyEvent>);
template void DisplayObject::listen(Listener<TextInputEvent>);

void DisplayObject::onBlur(std::function<void()> action) {
    listen(asListener<BlurEvent>(std::move(action)));
}

void DisplayObject::swallowInput(bool swallow) {
    if (alive()) ownListeners().swallows = swallow;
}

void DisplayObject::clearListeners() {
    listeners_.reset();
}

}  // namespace palace
