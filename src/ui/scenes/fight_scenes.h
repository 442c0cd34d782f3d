#pragma once

#include "platform/scene/scene_manager.h"

namespace palace {

namespace scene {
inline constexpr SceneId<> campaignMap{"fightScene.mapScriptScene"};
inline constexpr SceneId<> arena{"warriorScene.warriorRoomScene"};
}  // namespace scene

}  // namespace palace
