#pragma once

#include "core/net/request_layer.h"
#include "rules/hanlin/inheritance.h"

namespace palace::hanlin {

/// Books what has been fed. `then` learns whether the heir has risen a level.
void sendInheritance(Game& game, const Inheritance& inheritance, Then<bool> then);

}  // namespace palace::hanlin
