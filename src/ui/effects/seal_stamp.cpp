/*
 * Plays the stamping as a chain of animations, each started by the end of the one before. The
 * steps are defined last to first because each closure holds a copy of its successor. Scroll, seal
 * and print are held by reference, so they must last until the chain ends.
 */
#include "ui/effects/seal_stamp.h"

#include "core/game.h"
#include "ui/animations.h"

namespace palace {

void apply8(Game& game, Group& scroll, DisplayObject& seal, DisplayObject& print, Callback listener) {
    using animations::playSteps;
    const auto finish = [&scroll, &seal, listener = std::move(listener)] {
        seal.setVisible(false);
        scroll.after(1s, [&scroll, listener] {
            // The listener runs while the scroll still exists, and the removal follows it.
            if (listener) listener();
            scroll.remove();
        });
    };
    const auto lift = [&seal, finish] { playSteps(seal, {{.time = 1s, .alpha = 0}}, finish); };
    const auto leavePrint = [&scroll, &print, lift] {
        print.setVisible(true);
        // This takes back the shift of 3 made on impact, so the scroll ends where it began.
        playSteps(scroll, {{.time = 50ms, .x = -3, .y = -3, .relative = true}}, lift);
    };
    const auto land = [&game, &scroll, leavePrint] {
        game.gMusic.play(Sound::pressPaper);
        playSteps(scroll, {{.time = 50ms, .delay = 150ms, .x = 3, .y = 3, .relative = true}}, leavePrint);
    };

    // The seal must be large and transparent before the drop starts, since the animation runs from
    // these values.
    seal.setVisible(true);
    seal.setScale(3);
    seal.setAlpha(0);
    playSteps(seal, {{.time = 500ms, .xScale = 0.35, .yScale = 0.35, .alpha = 1, .easing = Easing::InExpo}}, land);
}

}  // namespace palace
