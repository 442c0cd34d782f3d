/*
 * Declares the mail registration, which the social feature calls.
 */
#pragma once

#include "ui/showcase.h"

namespace palace::mail {

void registerMail(Game& game, Showcases& showcases);

}  // namespace palace::mail
