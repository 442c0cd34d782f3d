/*
 * Lifts a group while its text field is being typed into, on devices with a screen keyboard, and
 * leaves it alone elsewhere.
 */
#include "ui/pieces/typing_rise.h"

#include "platform/device/device.h"

namespace palace {

bool risesForTyping(const Game& game) {
    return game.platform.device().hasScreenKeyboard();
}

void riseWhileTyping(const Game& game, Group& moved, TextField& field, double rise) {
    if (!risesForTyping(game)) return;
    // The resting height is read once, here, so the group must already stand in its final place.
    const double rest = moved.y();
    field.onInput([moved = Handle<Group>{&moved}, rest, rise](const FieldEvent& event) {
        if (!moved) return;
        if (event.phase == FieldPhase::Began) moved->setY(rest - rise);
        if (event.phase == FieldPhase::Ended || event.phase == FieldPhase::Submitted) moved->setY(rest);
    });
}

}  // namespace palace
