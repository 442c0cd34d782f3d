#pragma once

#include <variant>

#include "app/application.h"

namespace palace {

/// The options of a command line; or, after the help or a complaint has been printed, the status to exit with.
std::variant<ApplicationOptions, int> parseOptions(int argc, const char* const* argv);

}  // namespace palace
