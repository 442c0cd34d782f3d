/*
 * Declares the call that registers the battle scene and its showcases.
 */
#pragma once

#include "ui/showcase.h"

namespace palace::fightScene {

void registerBattle(Game& game, Showcases& showcases);

}  // namespace palace::fightScene
