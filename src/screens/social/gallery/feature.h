/*
 * Declares the gallery's registration, which the social feature calls.
 */
#pragma once

#include "ui/showcase.h"

namespace palace::gallery {

void registerGallery(Game& game, Showcases& showcases);

}  // namespace palace::gallery
