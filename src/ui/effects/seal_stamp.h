#pragma once

#include "ui/controls.h"

namespace palace {

/// Brings the imperial seal down on a scroll, leaves its print and lifts it away.
/// `seal` and the hidden `print` lie in `scroll`, which is removed right after `listener` has run.
void apply8(Game& game, Group& scroll, DisplayObject& seal, DisplayObject& print, Callback listener = {});

}  // namespace palace
