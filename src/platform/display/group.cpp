/*
 * Builds children for a group, moves existing objects between groups and works out the area that a
 * group covers. The add functions create the object on top first and place it afterwards. A clip,
 * when set, takes precedence over the children in the bounds and narrows the visible area.
 */
#include "platform/display/group.h"

#include <algorithm>

namespace palace {
namespace {

template <class T>
Handle<T> placed(Handle<T> object, const Place& place) {
    object->place(place);
    return object;
}

// Climbs the parents of `inner`. An object lies within itself, so insert() also refuses to put a
// group into itself, and no cycle of parents can arise.
bool liesWithin(const DisplayObject& inner, const DisplayObject& outer) {
    return &inner == &outer || (inner.parent() && liesWithin(*inner.parent(), outer));
}

}  // namespace

// Children are left only when a derived constructor has thrown.
Group::~Group() {
    clear();
}

Handle<Group> Group::addGroup(const Place& place) {
    return placed(add<Group>(), place);
}

Handle<Image> Group::addImage(std::string_view path, const Place& place) {
    return placed(add<Image>(path), place);
}

Handle<Image> Group::addImage(std::string_view path, Size size, const Place& place) {
    auto image = addImage(path, place);
    image->setSize(size);
    return image;
}

Handle<Text> Group::addText(std::string_view text, const TextStyle& style, const Place& place) {
    return placed(add<Text>(text, style), place);
}

Handle<Box> Group::addBox(Size size, Color fill, const Place& place) {
    return placed(add<Box>(size, fill), place);
}

Handle<Sprite> Group::addSprite(SpriteSheet sheet, SpriteSequence sequence, const Place& place) {
    return placed(add<Sprite>(std::move(sheet), std::move(sequence)), place);
}

void Group::insert(DisplayObject& object, std::optional<int> index) {
    if (!object.alive() || liesWithin(*this, object)) return;
    // A removed group takes no children, so the object goes too.
    if (!alive()) return object.remove();
    // Holds the object while it has no parent, in case detach() lets go of the last other handle.
    Handle<> moved{&object};
    object.detach();
    object.parent_ = this;
    // The count is taken after detach(). With 3 children left, index 9 becomes 3, the top, and -2
    // becomes 0.
    children_.insert(children_.begin() + std::clamp(index.value_or(childCount()), 0, childCount()), std::move(moved));
    invalidate();
}

void Group::insert(const Handle<>& object, std::optional<int> index) {
    if (object) insert(*object, index);
}

void Group::clear() {
    for (const Handle<>& child : std::vector{children_}) child.remove();
}

Rect Group::localBounds() const {
    if (clip_) return *clip_;
    std::optional<Rect> all;
    for (const Handle<>& child : children_) {
        const Rect box = child->bounds();
        // A group without extent would pull the box towards its own position. Other objects of
        // size zero still count.
        const bool isEmptyGroup = box.size() == Size{} && child->asGroup();
        if (!isEmptyGroup) all = all ? all->united(box) : box;
    }
    return all.value_or(Rect{});
}

std::optional<Rect> Group::visibleArea() const {
    const auto masked = DisplayObject::visibleArea();
    if (clip_ && masked) return clip_->intersected(*masked);
    return clip_ ? clip_ : masked;
}

}  // namespace palace
