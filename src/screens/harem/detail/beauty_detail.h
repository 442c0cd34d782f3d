#pragma once

#include "platform/display/group.h"
#include "rules/ids.h"

// The way into a beauty's detail for the harem's lists. The seats screen enters its scene, `beautyDetailScene`.
namespace palace {
class Game;
}

namespace palace::harem {

/// Lays a beauty's detail over `parent`, where it offers no action; its back button removes it.
void openBeautyDetail(Game& game, Group& parent, BeautyKey key);

}  // namespace palace::harem
