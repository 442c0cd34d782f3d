#pragma once

#include "rules/ids.h"

namespace palace::realm {

/// An item's price in gold, whether or not it is on the shelves.
Amount itemPrice(int itemId);

}  // namespace palace::realm
