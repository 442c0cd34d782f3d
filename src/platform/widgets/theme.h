#pragma once

#include "platform/display/geometry.h"

/// The lacquer and gold of the widgets that are drawn without images.
namespace palace::theme {

inline constexpr Color lacquer{142, 30, 24};
inline constexpr Color jade{40, 118, 94};
inline constexpr Color gold{224, 176, 76};
inline constexpr Color paleGold{255, 232, 170};
inline constexpr Color paper{248, 236, 208};
inline constexpr Color ink{60, 38, 24};

}  // namespace palace::theme
