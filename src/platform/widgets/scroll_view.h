#pragma once

#include <functional>
#include <optional>

#include "platform/display/group.h"
#include "platform/display/held.h"

namespace palace {

struct ScrollViewOptions {
    Rect area;  ///< in the parent's units
    bool horizontalScrollDisabled = false;
    bool verticalScrollDisabled = false;
    // Free space around the content.
    double leftPadding = 0;
    double rightPadding = 0;
    double topPadding = 0;
    double bottomPadding = 0;
    double friction = 0.93;  ///< the share of its speed that a glide keeps from frame to frame
    bool isBounceEnabled = true;
    bool showsBar = false;
    Color background = Color::clear();
    /// Hears every phase of a touch, along a locked axis too.
    std::function<void(const TouchEvent&)> listener;
};

/// A window onto content that is dragged, glides on, and follows the wheel. Its range grows with the content.
class ScrollView : public Group {
public:
    ScrollView(Parent parent, ScrollViewOptions options);

    /// Where the children go. Its origin is the top left corner of the unscrolled view, inside the padding.
    Group& content() { return *content_; }

    /// (0, 0) at the start, and negative further on.
    [[nodiscard]] Point contentPosition() const { return content_->position() - padding(); }
    /// Clamped to the range.
    void scrollTo(Point offset, Millis time = 0ms);
    void setLocked(bool horizontal, bool vertical);

    /// Takes over a touch that one of its children holds.
    void takeFocus(const TouchEvent& touch);

protected:
    /// Runs whenever the content has moved.
    virtual void onScrolled() {}

private:
    [[nodiscard]] Point padding() const { return {options_->leftPadding, options_->topPadding}; }
    [[nodiscard]] Point furthest() const;
    [[nodiscard]] Point clamped(Point offset) const;
    [[nodiscard]] Point alongFreeAxes(Point motion) const;

    void handleTouch(const TouchEvent& touch);
    bool handleWheel(const WheelEvent& wheel);
    void beginDrag(const TouchEvent& touch);
    void drag(const TouchEvent& touch);
    void endDrag();
    void glide(Millis delta);
    void moveContent(Point offset);
    void updateBar();

    Held<ScrollViewOptions> options_{*this};
    Handle<Group> content_;
    Handle<Box> bar_;
    std::optional<TouchEvent> finger_;  ///< the latest event of the drag
    Point sampled_;
    Point velocity_;  ///< units a millisecond
    Task motion_;     ///< whichever of the speed sampler, the glide and a timed scroll is running
};

}  // namespace palace
