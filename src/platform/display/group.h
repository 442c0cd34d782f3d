#pragma once

#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/display/box.h"
#include "platform/display/display_object.h"
#include "platform/display/image.h"
#include "platform/display/sprite.h"
#include "platform/display/text.h"

namespace palace {

/// Holds other objects, the last on top. Views derive from it and build their children in the constructor.
class Group : public DisplayObject {
public:
    explicit Group(Parent parent) : DisplayObject(parent) {}
    ~Group() override;

    /// Makes a `T` on top of the other children. Its constructor takes a `Parent`, then `args`.
    template <class T, class... Args>
    Handle<T> add(Args&&... args) {
        return asParent().make<T>(std::forward<Args>(args)...);
    }
    Handle<Group> addGroup(const Place& place = {});
    Handle<Image> addImage(std::string_view path, const Place& place = {});
    /// An image stretched to `size`.
    Handle<Image> addImage(std::string_view path, Size size, const Place& place);
    Handle<Text> addText(std::string_view text, const TextStyle& style, const Place& place = {});
    Handle<Box> addBox(Size size, Color fill, const Place& place = {});
    Handle<Sprite> addSprite(SpriteSheet sheet, SpriteSequence sequence, const Place& place = {});
    Parent asParent() { return Parent{stage(), this}; }

    /// Moves a live object here, keeping its x and y: on top, or at `index` counted from 0 at the bottom.
    void insert(DisplayObject& object, std::optional<int> index = {});
    void insert(const Handle<>& object, std::optional<int> index = {});
    /// Removes every child.
    void clear();
    /// From bottom to top. Copy the list before removing or adding while going through it.
    const std::vector<Handle<>>& children() const { return children_; }
    int childCount() const { return static_cast<int>(children_.size()); }

    /// Hides, from the eye and from touches, what lies outside a local rectangle, which becomes the group's bounds.
    void setClip(std::optional<Rect> clip) { change(clip_, clip); }

    /// The box around the children, hidden ones too.
    Rect localBounds() const override;
    std::optional<Rect> visibleArea() const override;
    Group* asGroup() final { return this; }

private:
    friend class DisplayObject;

    std::vector<Handle<>> children_;
    std::optional<Rect> clip_;
};

}  // namespace palace
