#pragma once

#include "ui/showcase.h"

namespace palace::harem {

/// The list of beauties as a seat picker, which no screen opens: over a backdrop, for the first empty palace.
void addOverviewShowcases(Showcases& showcases);

}  // namespace palace::harem
