#pragma once

#include "realm/game/context.h"

namespace palace::realm {

/// The newborn of `star` that the client rolled and reports in `Aptitude`, `Att`, `ImageID` and `Sex`, held to what
/// the tables let a child of that star be.
Child reportedNewborn(Context& context, int star, BeautyKey mother);

}  // namespace palace::realm
