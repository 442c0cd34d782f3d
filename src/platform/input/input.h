#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/display/handle.h"
#include "platform/input/events.h"

namespace palace {

class Stage;

/// How the focused field wants to be typed into.
struct Typing {
    std::optional<Rect> caret;  ///< in screen units, where the input method puts its candidates
    /// Keys go in as they are, never through the input method, as a password's must.
    bool isDirect = false;

    bool operator==(const Typing&) const = default;
};

/// Carries events to the display objects, from the topmost down, a group after its children.
/// Whoever consumes a touch's first event holds its focus, and gets the rest of it wherever the finger goes.
class Input {
public:
    struct Clipboard {
        std::function<std::string()> read;
        std::function<void(const std::string&)> write;
    };

    explicit Input(Stage& stage);

    // The window, the tests and playtest feed events in here. Each call settles the stage afterwards.
    void touch(TouchPhase phase, Point position, int id = 0);
    /// A press and a release.
    void tap(Point position);
    void wheel(const WheelEvent& event);
    /// Goes to the keyboard focus, then to every shown listener.
    void key(const KeyEvent& event);
    void text(const TextInputEvent& event);
    void dropFile(const FileDropEvent& event);
    void cancelTouches();

    /// Sends the rest of a touch to `holder` alone.
    void setFocus(int touchId, DisplayObject& holder);
    /// Offers the rest of a touch to whatever lies under the finger again.
    void releaseFocus(int touchId);
    /// Moves a touch in mid-drag: its holder gets Cancelled, `receiver` gets Began with the original start point.
    void handOver(const TouchEvent& event, DisplayObject& receiver);

    /// Chooses who gets typed text; empty for nobody. The one before gets its `onBlur`.
    void setKeyboardFocus(Handle<> holder);
    const Handle<>& keyboardFocus() const { return keyboardFocus_; }
    /// Told by the focused field; it ends with the focus.
    void setTyping(const Typing& typing) { typing_ = typing; }
    [[nodiscard]] const Typing& typing() const { return typing_; }

    std::string clipboard() const { return clipboard_.read(); }
    void setClipboard(const std::string& text) { clipboard_.write(text); }
    /// Replaces the private clipboard that a headless run has.
    void useClipboard(Clipboard clipboard) { clipboard_ = std::move(clipboard); }

    /// The objects with a listener that lie under a point, in the order in which they are offered an event.
    std::vector<Handle<>> listenersAt(Point position) const;

private:
    struct Finger {
        Point start;
        Point position;
        Handle<> focus;
        std::vector<Handle<>> tapTargets;  ///< What lay under the press; emptied by a drag.
    };

    void deliver(const TouchEvent& event);
    void deliverTap(const Finger& finger);

    Stage& stage_;
    std::map<int, Finger> fingers_;
    Handle<> keyboardFocus_;
    Typing typing_;
    Clipboard clipboard_;
};

}  // namespace palace
