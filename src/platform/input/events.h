#pragma once

#include <string>

#include "base/duration.h"
#include "platform/display/geometry.h"

namespace palace {

enum class TouchPhase { Began, Moved, Ended, Cancelled };

/// Positions are in screen units.
struct TouchEvent {
    TouchPhase phase = TouchPhase::Began;
    int id = 0;
    Point position;
    Point start;
    Millis time{};

    /// How far the finger is from where it came down.
    Point travel() const { return position - start; }
    bool isOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Cancelled; }
};

struct TapEvent {
    Point position;
};

struct WheelEvent {
    Point position;
    Point notches;  ///< Positive y is the wheel turned away from the player: towards the top of a list.
};

/// The editing shortcuts arrive as keys of their own. Escape is `Back`.
enum class KeyCode {
    Enter,
    Backspace,
    Delete,
    Left,
    Right,
    Up,
    Down,
    Home,
    End,
    Tab,
    Back,
    SelectAll,
    Copy,
    Cut,
    Paste
};

struct KeyEvent {
    KeyCode key = KeyCode::Enter;
    bool shift = false;
    bool down = true;
};

/// A file let go over the window, by its full path.
struct FileDropEvent {
    std::string file;
};

struct TextInputEvent {
    std::string text;
    bool composing = false;  ///< The input method's unfinished text, which replaces the one before.
};

}  // namespace palace
