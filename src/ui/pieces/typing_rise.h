#pragma once

#include "core/game.h"
#include "platform/widgets/text_field.h"

namespace palace {

/// Whether what holds a text field rises while the field is typed into: only where a keyboard drawn on the screen
/// covers its lower half. A desktop types on a keyboard of its own, which covers nothing, and a box that jumped away
/// from the pointer would only lose the next click.
[[nodiscard]] bool risesForTyping(const Game& game);

/// Moves `moved` up by `rise` while `field` has the keyboard, where `risesForTyping`, and back when the field lets go.
void riseWhileTyping(const Game& game, Group& moved, TextField& field, double rise);

}  // namespace palace
