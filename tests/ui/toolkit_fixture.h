#pragma once

#include "core/game_fixture.h"
#include "ui/toolkit.h"
#include "ui/view.h"

namespace palace {

/// A game with the toolkit and the baked pack, on an empty screen, and with no server.
class ToolkitFixture : public GameFixture {
protected:
    using Values = std::vector<std::string>;

    ToolkitFixture() : GameFixture({.packDir = defaultPackDir()}) { installToolkit(game); }

    Group& screen() { return platform.stage().sceneLayer(); }
    PlayerState& player() { return game.rt.data; }
    void wait(Millis time) { platform.advance(time); }
    void tap(Point position) { platform.input().tap(position); }

    /// Presses, moves in ten frames and releases.
    void drag(Point from, Point by) {
        platform.input().touch(TouchPhase::Began, from);
        for (int step = 1; step <= 10; ++step) {
            platform.input().touch(TouchPhase::Moved, from + by * (step / 10.0));
            wait(1ms);
        }
        platform.input().touch(TouchPhase::Ended, from + by);
    }

    /// The paths or texts of what is shown of a kind and contains `part`, from bottom to top.
    Values shown(std::string_view kind, std::string_view part = "") {
        Values values;
        for (const ShownObject& object : platform.stage().shownObjects()) {
            if (object.kind == kind && object.value.find(part) != std::string::npos) values.push_back(object.value);
        }
        return values;
    }
    bool shows(std::string_view image) { return !shown("image", image).empty(); }

    /// Whether a tap at `position` gets through every pop-up to the screen.
    bool screenTakesTap(Point position = screenCenter) {
        bool reached = false;
        const auto probe = screen().addBox(screenSize, Color::black(), screenCenter);
        probe->onTap([&reached] { reached = true; });
        tap(position);
        probe.remove();
        return reached;
    }
};

}  // namespace palace
