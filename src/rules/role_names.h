#pragma once

#include <functional>
#include <string_view>

namespace palace {

/// Whether every player can read a role name and tell it apart from others: it is well-formed, it holds no control,
/// format or blank character (zero-width ones, direction overrides, variation selectors, fillers) and `canDraw`
/// every character of it, as the game's fonts must.
bool isReadableName(std::string_view name, const std::function<bool(char32_t)>& canDraw);

}  // namespace palace
