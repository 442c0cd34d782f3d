#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "base/json.h"

namespace palace::realm {

/// The JSON text of the record that `command` returns, with `Stat` 1; or of a refusal, when it throws.
std::string replyOf(const std::function<Json()>& command);

/// The form inside a game-server request: base64 behind 13 characters that mean nothing.
std::string unwrap(std::string_view body);

/// A game-server reply in the same framing.
std::string wrap(std::string_view reply);

}  // namespace palace::realm
