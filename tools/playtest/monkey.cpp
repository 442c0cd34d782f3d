#include "playtest/verbs.h"

namespace palace::playtest {

namespace {

constexpr std::array typedTexts{"a", "李世民", "a&b=c+d%", "12345678", "很長很長很長很長很長的名字", " ", "0"};

/// A spot on each object whose handler a touch would reach. One each, or a map's scenery would outnumber its buttons.
std::vector<Point> liveSpots(Session& session) {
    std::vector<Point> spots;
    std::set<const DisplayObject*> controls;
    for (const ShownObject& shown : session.platform().stage().shownObjects()) {
        const Point center = shown.visibleBox.center();
        const DisplayObject* const control = session.controlAt(center);
        if (control && controls.insert(control).second) spots.push_back(center);
    }
    return spots;
}

Point anywhere(Random& dice) {
    return {dice.fraction() * screenW, dice.fraction() * screenH};
}

/// Waits for a control to come alive. Time with a request out does not count against the screen.
std::vector<Point> awaitLiveSpots(Session& session) {
    for (Millis blocked{0}; blocked < 60s;) {
        if (auto spots = liveSpots(session); !spots.empty()) return spots;
        if (session.platform().http().pending() == 0) blocked += 200ms;
        session.wait(200ms);
    }
    fail("input has been blocked for 60 seconds");
}

void actOnce(Session& session) {
    Random& dice = session.dice();
    Input& input = session.platform().input();
    const int roll = dice.roll(100);
    // These two also come while the screen may be blocked or in motion.
    if (roll <= 12) return session.tap(anywhere(dice));
    if (roll <= 18) return session.wait(Millis{dice.between(0, 3000)});

    const Point spot = dice.pick(awaitLiveSpots(session));
    if (roll <= 30) return session.drag(spot, anywhere(dice), Millis{dice.between(60, 400)});
    if (roll <= 55 && input.keyboardFocus()) {
        if (roll <= 45) return input.text({.text = dice.pick(typedTexts)});
        return input.key({.key = roll <= 52 ? KeyCode::Backspace : KeyCode::Enter});
    }
    session.tap(spot);
}

}  // namespace

void monkey(Session& session, Line& line) {
    for (int left = static_cast<int>(line.number()); left > 0; --left) {
        actOnce(session);
        session.wait(frameTime * session.dice().between(0, 8));
    }
    // Let the last replies arrive, so that the state can be checked afterwards.
    session.waitUntil([&] { return session.platform().http().pending() == 0; });
}

}  // namespace palace::playtest
