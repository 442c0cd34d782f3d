#pragma once

#include "platform/scene/scene_manager.h"

namespace palace {

namespace scene {
inline constexpr SceneId<> treasury{"treasureScene"};
inline constexpr SceneId<> harbor{"harborScene"};
}  // namespace scene

}  // namespace palace
