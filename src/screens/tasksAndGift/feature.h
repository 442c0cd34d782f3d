/*
 * Declares the one call that hooks up the task screen.
 */
#pragma once

#include "ui/showcase.h"

namespace palace::tasks {

void registerTasks(Game& game, Showcases& showcases);

}  // namespace palace::tasks
