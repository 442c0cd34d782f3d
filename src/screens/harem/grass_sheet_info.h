#pragma once

#include <optional>
#include <string_view>

#include "platform/display/sprite.h"

// The atlas of the lawns of the ten sites. The map's picture has them painted in, so nothing draws from it.
namespace palace::harem::grassSheetInfo {

/// It names no image.
SpriteSheet getSheet();

/// The frame, from 1, of a name such as "10.png".
std::optional<int> getFrameIndex(std::string_view name);

}  // namespace palace::harem::grassSheetInfo
