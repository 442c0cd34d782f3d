#pragma once

#include <functional>
#include <memory>
#include <tuple>
#include <vector>

#include "platform/input/events.h"

namespace palace {

struct BlurEvent {};

/// The input handlers of one display object.
struct Listeners {
    /// Shared, so that a handler outlives its own removal from the list.
    template <class Event>
    using List = std::vector<std::shared_ptr<std::function<bool(const Event&)>>>;

    template <class Event>
    const List<Event>& of() const {
        return std::get<List<Event>>(lists);
    }

    bool hearsPointer() const {
        return swallows || !of<TouchEvent>().empty() || !of<TapEvent>().empty() || !of<WheelEvent>().empty();
    }

    std::tuple<List<TouchEvent>, List<TapEvent>, List<WheelEvent>, List<KeyEvent>, List<TextInputEvent>,
               List<BlurEvent>, List<FileDropEvent>>
        lists;
    bool swallows = false;
};

}  // namespace palace
