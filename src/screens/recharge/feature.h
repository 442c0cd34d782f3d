#pragma once

#include "ui/showcase.h"

namespace palace::recharge {

/// The store purchase has no screen of its own: its dialogs open over the recharge screen's.
void registerRecharge(Game& game, Showcases& showcases);

}  // namespace palace::recharge
