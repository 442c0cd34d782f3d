#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/display/geometry.h"
#include "platform/display/handle.h"
#include "platform/display/transform.h"
#include "platform/input/events.h"
#include "platform/time/task.h"
#include "platform/time/transition.h"

namespace palace {

class Canvas;
class Group;
class Stage;
struct Listeners;
struct Picture;

/// The first argument of every display object's constructor. Only a group hands one out, so no object lacks an owner.
class Parent {
public:
    template <class T, class... Args>
    Handle<T> make(Args&&... args) const {
        return Handle<T>{new T(*this, std::forward<Args>(args)...)};
    }

    Stage& stage() const { return *stage_; }

private:
    friend class DisplayObject;
    friend class Group;
    friend class Stage;
    Parent(Stage& stage, Group* group) : stage_(&stage), group_(group) {}

    Stage* stage_;
    Group* group_;
};

/// An image through whose white parts an object shows. Black, transparent and all around it hide the object.
struct Mask {
    std::shared_ptr<const Picture> picture;
    Point offset;  ///< Of its centre, from a group's origin or another object's centre.
    Point scale{1, 1};

    Rect bounds() const;
};

/// What a tool sees of an object. One with no kind is passed over.
struct Description {
    std::string_view kind;
    std::string value;
};

/// A node of the display tree, and the owner of its timers, transitions and listeners.
class DisplayObject {
public:
    DisplayObject(const DisplayObject&) = delete;
    DisplayObject& operator=(const DisplayObject&) = delete;
    virtual ~DisplayObject();

    // The tree.
    Stage& stage() const { return stage_; }
    /// Null once removed.
    Group* parent() const { return parent_; }
    bool alive() const { return life_->alive; }
    /// Takes it off the screen and silences it at once. Its memory goes between events, so a handler may carry on.
    void remove();
    void toFront();
    void toBack();

    // Placement, in the parent's units.
    double x() const { return position_.x; }
    double y() const { return position_.y; }
    Point position() const { return position_; }
    void setX(double x) { setPosition({x, position_.y}); }
    void setY(double y) { setPosition({position_.x, y}); }
    void setPosition(Point position) { change(position_, position); }
    void moveBy(Point offset) { setPosition(position_ + offset); }
    void place(const Place& place);
    /// On a group, the point is one of the box around its children.
    void setReferencePoint(ReferencePoint point) { setAnchor(anchorOf(point)); }
    void setAnchor(Point fractions) { change(anchor_, std::optional{fractions}); }

    double xScale() const { return scale_.x; }
    double yScale() const { return scale_.y; }
    void setXScale(double scale) { setScale(scale, scale_.y); }
    void setYScale(double scale) { setScale(scale_.x, scale); }
    void setScale(double scale) { setScale(scale, scale); }
    void setScale(double xScale, double yScale) { change(scale_, {xScale, yScale}); }
    /// Degrees, clockwise.
    double rotation() const { return rotation_; }
    void setRotation(double degrees) { change(rotation_, degrees); }

    // Size, before the scale.
    Size naturalSize() const { return localBounds().size(); }
    Size size() const;
    double width() const { return size().width; }
    double height() const { return size().height; }
    virtual void setSize(Size size);
    void setWidth(double width) { setSize({width, height()}); }
    void setHeight(double height) { setSize({width(), height}); }

    // Looks.
    double alpha() const { return alpha_; }
    void setAlpha(double alpha) { change(alpha_, std::clamp(alpha, 0.0, 1.0)); }
    bool isVisible() const { return visible_; }
    void setVisible(bool visible) { change(visible_, visible); }
    /// Alive, and visible with all its ancestors.
    bool isShown() const;

    void setMask(std::string_view path, Point offset = {});
    void setMaskOffset(Point offset);
    void setMaskScale(double xScale, double yScale);
    void clearMask();
    const Mask* mask() const { return mask_.get(); }

    // Coordinates. Local ones start at a group's origin, or at the centre of any other object.
    virtual Rect localBounds() const = 0;
    /// The upright box around it in the parent's units, with scale and rotation.
    Rect bounds() const { return transform().boxAround(localBounds()); }
    Rect screenBounds() const { return screenTransform().boxAround(localBounds()); }
    Point localToScreen(Point local) const { return screenTransform().apply(local); }
    Point screenToLocal(Point screen) const { return screenTransform().unapply(screen).value_or(Point{}); }
    Transform transform() const;
    Transform screenTransform() const;
    /// The local rectangle outside which a clip or a mask hides it.
    virtual std::optional<Rect> visibleArea() const;

    // Waiting. All of it ends with the object.
    Task after(Millis delay, std::function<void()> action);
    /// A count of 0 repeats for ever.
    Task every(Millis interval, std::function<void()> action, int count = 0);
    /// `action` may take a `FrameEvent`.
    template <class Action>
    Task onFrame(Action action) {
        return addFrameCallback(asListener<FrameEvent>(std::move(action)));
    }
    Task animate(Transition transition);
    void cancelTransitions();

    /// Wraps a callback so that it does nothing once this object is removed.
    template <class Callback>
    auto whileShown(Callback callback) {
        return [self = Handle<>{this}, call = std::move(callback)](auto&&... args) -> void {
            if (self) call(std::forward<decltype(args)>(args)...);
        };
    }

    // Input. A handler may leave out the event. It consumes the event unless it returns false.
    template <class Handler>
    void onTouch(Handler handler) {
        listen(asListener<TouchEvent>(std::move(handler)));
    }
    template <class Handler>
    void onTap(Handler handler) {
        listen(asListener<TapEvent>(std::move(handler)));
    }
    template <class Handler>
    void onWheel(Handler handler) {
        listen(asListener<WheelEvent>(std::move(handler)));
    }
    template <class Handler>
    void onKey(Handler handler) {
        listen(asListener<KeyEvent>(std::move(handler)));
    }
    /// Heard while it has the keyboard focus.
    template <class Handler>
    void onTextInput(Handler handler) {
        listen(asListener<TextInputEvent>(std::move(handler)));
    }
    /// Runs when the keyboard focus goes elsewhere.
    void onBlur(std::function<void()> action);
    /// Keeps touches, taps and the wheel from whatever lies beneath. Its own handlers still hear them.
    void swallowInput(bool swallow = true);
    /// Drops all its input handlers.
    void clearListeners();
    const Listeners* listeners() const { return listeners_.get(); }

    virtual Group* asGroup() { return nullptr; }
    virtual Description describe() const { return {}; }
    /// Paints it in its local units.
    virtual void draw(Canvas&) const {}

protected:
    explicit DisplayObject(Parent parent);

    /// Runs once, when it or an ancestor is removed.
    virtual void onRemove() {}
    /// Runs between events after removal, for what else the object must let go of. Stored callbacks, which may hold
    /// handles to this object, go in `Held` members, which drop them at this time by themselves.
    virtual void onRelease() {}

    /// Draws it this far from wherever it is placed, however that is done; `position` stays what was given.
    void setPlacementShift(Point shift) { change(shift_, shift); }

    /// Sets a member that shows, and asks for a new frame if that changed it.
    template <class Value>
    void change(Value& member, const Value& value) {
        if (member == value) return;
        member = value;
        invalidate();
    }
    void invalidate() const;

private:
    friend class Group;
    friend class HandleBase;
    friend class Stage;
    template <class T>
    friend class Held;

    template <class Event>
    using Listener = std::function<bool(const Event&)>;

    template <class Event, class Handler>
    static Listener<Event> asListener(Handler handler) {
        if constexpr (!std::is_invocable_v<Handler&, const Event&>) {
            return asListener<Event>([call = std::move(handler)](const Event&) mutable { return call(); });
        } else if constexpr (std::is_same_v<std::invoke_result_t<Handler&, const Event&>, bool>) {
            return handler;
        } else {
            return [call = std::move(handler)](const Event& event) mutable {
                call(event);
                return true;
            };
        }
    }

    template <class Event>
    void listen(Listener<Event> listener);
    Listeners& ownListeners();
    Task addFrameCallback(Listener<FrameEvent> callback);
    void detach();
    void retire(std::vector<Handle<>>& retired);
    void release();

    Stage& stage_;
    HandleBase::Life* life_;
    std::shared_ptr<const void> census_;
    Group* parent_ = nullptr;
    Point position_;
    Point shift_;  ///< Of where it is drawn, from its position.
    Point scale_{1, 1};
    Point stretch_{1, 1};  ///< The set size over the natural size.
    std::optional<Point> anchor_;
    double rotation_ = 0;
    double alpha_ = 1;
    bool visible_ = true;
    std::unique_ptr<Mask> mask_;
    std::unique_ptr<Listeners> listeners_;
    std::vector<std::function<void()>> drops_;  ///< Of the `Held` members, run on release.
};

}  // namespace palace
