/*
 * Finds the point that a script line means and sends touches, keys and text there. A point comes
 * from two coordinates, from a shown image or text, or from the hole of the guide's spotlight,
 * which also gets checked against the control under it. `press` and `release` each send one phase
 * of a touch, so a script can do other things in between. `enter` goes to a scene or showcase
 * without touching the screen.
 */
#include <optional>

#include "platform/scene/scene_manager.h"
#include "playtest/verbs.h"

namespace palace::playtest {

namespace {

Point readPoint(Line& line) {
    // Braces guarantee evaluation from left to right, so the first number is x and the second y.
    return {line.number(), line.number()};
}

Point centerOfShown(Session& session, std::string_view kind, Line& line) {
    // The count has to come off the end of the line before `rest` takes what is left as the text
    // to look for. Without a count the bottommost match is meant.
    const int nth = line.trailingCount(1);
    const std::string part = line.rest();
    const auto found = session.find(kind, part);
    // `std::cmp_greater` compares the signed count with the unsigned size correctly. An empty
    // result fails here too, as 1 is greater than 0.
    if (nth < 1 || std::cmp_greater(nth, found.size())) fail("{} shown {}s contain \"{}\"", found.size(), kind, part);
    return found[static_cast<std::size_t>(nth - 1)].visibleBox.center();
}

/// Along each axis one of the two lies within the other, give or take a few units.
bool liesOver(const Rect& hole, const Rect& control) {
    constexpr double slack = 5;
    const auto nests = [](double a, double aEnd, double b, double bEnd) {
        // A hole from 100 to 200 passes over a control from 97 to 210, which contains it. Against
        // one from 150 to 260 it fails, since the two only overlap.
        return (a >= b - slack && aEnd <= bEnd + slack) || (b >= a - slack && bEnd <= aEnd + slack);
    };
    return nests(hole.x, hole.right(), control.x, control.right()) &&
           nests(hole.y, hole.bottom(), control.y, control.bottom());
}

/// A spotlight's hole must show the whole control that it points at, or lie within it, and nothing beside it.
void checkHoleOver(Session& session, const Rect& hole, const DisplayObject& control) {
    // Cut to the screen first, so that a control reaching past the edge is measured by the part
    // that can be seen.
    const Rect box = control.screenBounds().intersected(screenRect);
    if (liesOver(hole, box)) return;
    fail("in {} the spotlight's hole at ({}, {}) {}x{} misses its control at ({}, {}) {}x{}",
         session.platform().scenes().currentName(), hole.center().x, hole.center().y, hole.width, hole.height,
         box.center().x, box.center().y, box.width, box.height);
}

/// Taps the guide's dialogs away until a spotlight has stood for a while over a live control.
Point centerOfSpotlight(Session& session) {
    constexpr Millis glance = 800ms;
    const auto holes = [&] { return session.find("image", "image/help/16.png"); };
    std::optional<Rect> lastHole;
    // At most 75 glances, 60000 ms in steps of 800. Only the glances count towards the minute, not
    // the taps.
    for (Millis waited{}; waited < 60s; waited += glance) {
        const bool wasLit = !holes().empty();
        session.wait(glance);
        if (const auto lit = holes(); !lit.empty()) {
            const Rect hole = lit.front().visibleBox;
            lastHole = hole;
            // A hole must be there both before and after a glance. One that has just appeared is
            // left for the next turn, when it has stood for at least 800 ms.
            if (!wasLit) continue;
            // With no control under the hole yet, the loop goes on looking, and `lastHole` keeps
            // the place for the message below.
            if (const DisplayObject* control = session.controlAt(hole.center())) {
                checkHoleOver(session, hole, *control);
                return hole.center();
            }
        } else if (session.game().help.helpView) {
            // Tapped only when no hole is shown, so the tap goes to a dialog of the guide and not
            // to a screen with a spotlight on it.
            session.tap(screenCenter);
        }
    }
    if (lastHole) {
        fail("in {} no control lies under the spotlight's hole at ({}, {}) {}x{}",
             session.platform().scenes().currentName(), lastHole->center().x, lastHole->center().y, lastHole->width,
             lastHole->height);
    }
    fail("no spotlight came");
}

}  // namespace

void tap(Session& session, Line& line) {
    if (line.accept("spotlight")) return session.tap(centerOfSpotlight(session));
    for (const std::string_view kind : {"image", "text"}) {
        if (line.accept(kind)) return session.tap(centerOfShown(session, kind, line));
    }
    session.tap(readPoint(line));
}

void drag(Session& session, Line& line) {
    // Separate statements keep the order of the script line: start, end, then the time in
    // milliseconds.
    const Point from = readPoint(line);
    const Point to = readPoint(line);
    session.drag(from, to, Millis{line.number()});
}

void press(Session& session, Line& line) {
    session.platform().input().touch(TouchPhase::Began, readPoint(line));
    session.wait(0ms);
}

void release(Session& session, Line& line) {
    session.platform().input().touch(TouchPhase::Ended, readPoint(line));
    session.wait(0ms);
}

void type(Session& session, Line& line) {
    if (!session.platform().input().keyboardFocus()) fail("no field has the focus");
    session.platform().input().text({.text = line.rest()});
}

void key(Session& session, Line& line) {
    static const std::map<std::string, KeyCode> keys{{"enter", KeyCode::Enter},
                                                     {"backspace", KeyCode::Backspace},
                                                     {"back", KeyCode::Back},
                                                     {"selectall", KeyCode::SelectAll}};
    const std::string name = line.word();
    if (!keys.contains(name)) fail("there is no key \"{}\"", name);
    // Down and then up, both before the wait, so the key is pressed and let go with no time
    // between. The check above ensures that `at` finds the name.
    for (const bool down : {true, false}) session.platform().input().key({.key = keys.at(name), .down = down});
    session.wait(0ms);
}

void enter(Session& session, Line& line) {
    const std::string name = line.word();
    const Showcases& showcases = session.application().showcases();
    // Showcases come first, so a name that is also a scene opens the showcase.
    if (const auto showcase = showcases.find(name); showcase != showcases.end()) {
        session.platform().stage().dispatch([&] { showcase->second(session.game()); });
        // Noted here because `expect visited` asks for every showcase by this name.
        session.visited().insert(name);
    } else if (session.platform().scenes().has(name)) {
        session.platform().scenes().gotoScene(name);
    } else {
        fail("there is no scene or showcase \"{}\"", name);
    }
    session.wait(0ms);
}

}  // namespace palace::playtest
