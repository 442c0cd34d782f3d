#pragma once

#include "core/net/request_layer.h"
#include "rules/hanlin/inheritance.h"

namespace palace::hanlin {

/// The heir's attack, defence and troops from level and stars alone, were he of `level`.
std::array<Amount, 3> basicFiguresAt(const Tables& tables, Minister minister, int level);

/// Books what has been fed. `then` learns whether the heir has risen a level.
void sendInheritance(Game& game, const Inheritance& inheritance, Then<bool> then);

}  // namespace palace::hanlin
