#pragma once

#include "base/json.h"

namespace palace::realm {

/// What the first recharge brings, as replies show it.
Json firstPayGiftRows();

}  // namespace palace::realm
