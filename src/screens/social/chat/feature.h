#pragma once

#include "ui/showcase.h"

namespace palace::chat {

/// The world chat's panel, which the chat button opens over any screen; no screen places that button.
void registerChat(Game& game, Showcases& showcases);

}  // namespace palace::chat
