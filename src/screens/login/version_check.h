#pragma once

#include <string_view>

namespace palace::login {

enum class Update { None, Optional, Forced };

/// Holds the client's version against the accepted ones, which are decimal numbers joined by "#".
/// A piece that is no number is passed over: an operator's slip must not lock every player out.
Update checkVersion(double localVersion, std::string_view accepted);

}  // namespace palace::login
