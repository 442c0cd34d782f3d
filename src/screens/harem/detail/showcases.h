/*
 * Declares the function that adds the beauty detail's showcases by name.
 */
#pragma once

#include "ui/showcase.h"

namespace palace::harem {

void addDetailShowcases(Showcases& showcases);

}  // namespace palace::harem
