/*
 * Carries touches, wheel turns, keys, typed text and dropped files to the handlers of display
 * objects. Pointer events go to the listeners under the point, topmost first, until one consumes
 * them, but a touch with a focus goes to its holder alone. A finger's state lasts from its press
 * to its release or cancelling, and a tap is worked out from it at the end. Handlers may remove
 * objects, end touches or move the focus, so state is copied or looked up again around each call.
 */
#include "platform/input/input.h"

#include <algorithm>
#include <cmath>
#include <ranges>

#include "platform/display/stage.h"
#include "platform/input/listeners.h"

namespace palace {
namespace {

/// How far a finger may stray and still tap.
constexpr double tapSlop = 10;

/// Gives an event to all of one object's handlers, and tells whether one consumed it.
template <class Event>
bool offer(const Handle<>& target, const Event& event) {
    if (!target || !target->listeners()) return false;
    // The copied list shares the handlers, so one may be added or removed while the loop runs. The
    // target is tested before each call, as a handler may remove it.
    const auto handlers = target->listeners()->of<Event>();
    bool consumed = false;
    for (const auto& handler : handlers) {
        if (target && (*handler)(event)) consumed = true;
    }
    return consumed;
}

template <class Event>
bool offerPointer(const Handle<>& target, const Event& event) {
    // Read before the offer, because a handler may remove the target. The offer still comes first
    // below, so the handlers of a swallowing object run too.
    const bool swallows = target && target->listeners() && target->listeners()->swallows;
    return offer(target, event) || swallows;
}

/// Tells whether `point`, in the parent's units, hits the object, and lists the listeners that it hits.
bool collectHits(const Handle<>& object, Point point, std::vector<Handle<>>& hits) {
    if (!object->isVisible()) return false;
    const auto local = object->transform().unapply(point);
    if (!local) return false;
    if (const auto area = object->visibleArea(); area && !area->contains(*local)) return false;

    bool hit = false;
    if (const Group* group = object->asGroup()) {
        // Every child is asked, even after a hit, so that listeners further down are listed as
        // well. A hit on a child without listeners still counts as a hit on the group.
        for (const Handle<>& child : group->children() | std::views::reverse) hit |= collectHits(child, *local, hits);
    } else {
        hit = object->alpha() > 0 && object->localBounds().contains(*local);
    }
    if (hit && object->listeners() && object->listeners()->hearsPointer()) hits.push_back(object);
    return hit;
}

/// The shown objects that listen for an event, the topmost first.
template <class Event>
void collectListeners(const Handle<>& object, std::vector<Handle<>>& found) {
    if (!object->isVisible()) return;
    if (const Group* group = object->asGroup()) {
        for (const Handle<>& child : group->children() | std::views::reverse) collectListeners<Event>(child, found);
    }
    if (object->listeners() && !object->listeners()->of<Event>().empty()) found.push_back(object);
}

Input::Clipboard privateClipboard() {
    // Both functions share this string, which lives as long as either of them.
    const auto content = std::make_shared<std::string>();
    return {.read = [content] { return *content; }, .write = [content](const std::string& text) { *content = text; }};
}

}  // namespace

Input::Input(Stage& stage) : stage_(stage), clipboard_(privateClipboard()) {}

std::vector<Handle<>> Input::listenersAt(Point position) const {
    std::vector<Handle<>> hits;
    collectHits(Handle<>{&stage_.root()}, position, hits);
    return hits;
}

void Input::touch(TouchPhase phase, Point position, int id) {
    if (phase == TouchPhase::Began) {
        touch(TouchPhase::Cancelled, position, id);  // In case its release was lost.
        // Looked up after the cancelling, whose handlers may change what lies here.
        fingers_[id] = {.start = position, .tapTargets = listenersAt(position)};
    }
    if (!fingers_.contains(id)) return;

    stage_.dispatch([&] {
        Finger& finger = fingers_.at(id);
        finger.position = position;
        const TouchEvent event{
            .phase = phase, .id = id, .position = position, .start = finger.start, .time = stage_.now()};
        // Travel of (6, 8) is exactly 10 and still taps; (8, 8) is about 11.3 and does not. Moving
        // back does not restore the targets.
        if (std::hypot(event.travel().x, event.travel().y) > tapSlop) finger.tapTargets.clear();
        deliver(event);
        if (!event.isOver()) return;
        // Looked up by id again, as a handler may have ended this touch already. It is taken out
        // before the tap, so tap handlers find the finger gone.
        const auto lifted = fingers_.extract(id);
        if (lifted && phase == TouchPhase::Ended) deliverTap(lifted.mapped());
    });
}

void Input::deliver(const TouchEvent& event) {
    // A holder that has been removed takes the rest of the touch with it.
    if (const Handle<> holder = fingers_.at(event.id).focus; holder != Handle<>{}) {
        offer(holder, event);
        return;
    }
    for (const Handle<>& target : listenersAt(event.position)) {
        if (!offerPointer(target, event)) continue;
        // The handler may have ended the touch or chosen a holder itself, and that choice stands.
        // Only the first event claims the focus: after releaseFocus, each later event is offered
        // afresh.
        const auto finger = fingers_.find(event.id);
        const bool unclaimed = finger != fingers_.end() && finger->second.focus == Handle<>{};
        if (event.phase == TouchPhase::Began && unclaimed) finger->second.focus = target;
        return;
    }
}

void Input::deliverTap(const Finger& finger) {
    for (const Handle<>& target : finger.tapTargets) {
        // What the touch closed still covers what lay beneath it.
        if (!target->isShown() || offerPointer(target, TapEvent{finger.position})) return;
    }
}

void Input::tap(Point position) {
    touch(TouchPhase::Began, position);
    touch(TouchPhase::Ended, position);
}

void Input::cancelTouches() {
    // Walks over a copy, because each cancelling erases its finger from the map. One that a
    // handler has already ended is ignored by touch.
    for (const auto& [id, finger] : std::map{fingers_}) touch(TouchPhase::Cancelled, finger.position, id);
}

void Input::wheel(const WheelEvent& event) {
    stage_.dispatch([&] {
        for (const Handle<>& target : listenersAt(event.position)) {
            if (offerPointer(target, event)) return;
        }
    });
}

void Input::key(const KeyEvent& event) {
    stage_.dispatch([&] {
        // The copy stays the same if a handler moves the focus, so the loop below skips the object
        // that was already asked.
        const Handle<> focus = keyboardFocus_;
        if (offer(focus, event)) return;
        std::vector<Handle<>> targets;
        collectListeners<KeyEvent>(Handle<>{&stage_.root()}, targets);
        for (const Handle<>& target : targets) {
            if (target != focus && offer(target, event)) return;
        }
    });
}

void Input::dropFile(const FileDropEvent& event) {
    stage_.dispatch([&] {
        std::vector<Handle<>> targets;
        collectListeners<FileDropEvent>(Handle<>{&stage_.root()}, targets);
        for (const Handle<>& target : targets) {
            if (offer(target, event)) return;
        }
    });
}

void Input::text(const TextInputEvent& event) {
    stage_.dispatch([&] { offer(Handle<>{keyboardFocus_}, event); });
}

void Input::setFocus(int touchId, DisplayObject& holder) {
    if (fingers_.contains(touchId)) fingers_.at(touchId).focus = Handle<>{&holder};
}

void Input::releaseFocus(int touchId) {
    if (fingers_.contains(touchId)) fingers_.at(touchId).focus.reset();
}

void Input::handOver(const TouchEvent& event, DisplayObject& receiver) {
    if (!fingers_.contains(event.id) || !receiver.alive()) return;
    Finger& finger = fingers_.at(event.id);
    const Handle<> next{&receiver};
    // The focus moves before either handler runs, so both see the new holder. Clearing the tap
    // targets keeps the release from tapping what lay under the press.
    const Handle<> previous = std::exchange(finger.focus, next);
    if (previous == next) return;
    finger.tapTargets.clear();

    // The start point is kept, so a touch that began 30 units away reaches the receiver with a
    // travel of 30.
    TouchEvent handed = event;
    handed.phase = TouchPhase::Cancelled;
    offer(previous, handed);
    handed.phase = TouchPhase::Began;
    offer(next, handed);
}

void Input::setKeyboardFocus(Handle<> holder) {
    if (holder == keyboardFocus_) return;
    // Cleared before the blur handler runs, and the focus is exchanged before the offer, so that
    // handler already sees the new holder. Choosing the same holder again returns earlier and
    // keeps its typing state.
    typing_ = {};
    offer(std::exchange(keyboardFocus_, std::move(holder)), BlurEvent{});
}

}  // namespace palace
