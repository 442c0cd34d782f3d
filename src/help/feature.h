/*
 * Declares the call that makes the guide's scenes and showcases known.
 */
#pragma once

#include "ui/showcase.h"

namespace palace::help {

void registerHelp(Game& game, Showcases& showcases);

}  // namespace palace::help
