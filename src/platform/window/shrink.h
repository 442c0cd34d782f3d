#pragma once

#include "platform/window/sdl.h"

namespace palace {

/// A smaller copy of a surface, in BGRA32: filtered bilinearly down to half the size, and below that each pixel the
/// average of the area that it covers. Colours are weighed by their alpha, so that transparent neighbours leave no dark
/// fringe. Null when it cannot be made.
SurfacePtr shrink(SDL_Surface& source, int width, int height);

/// The same into a surface of the smaller size, in BGRA32 or, from an opaque source, XRGB8888. False when it cannot.
bool shrinkInto(SDL_Surface& source, SDL_Surface& target);

}  // namespace palace
