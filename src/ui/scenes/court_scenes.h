#pragma once

#include <optional>
#include <string>

#include "platform/scene/scene_manager.h"
#include "ui/scenes/way_in.h"

namespace palace {

struct RestartParams {
    std::optional<std::string> loginName;  ///< the account name to keep, on the App Store channel
};

struct ThroneRoomParams {
    bool flag = false;  ///< entered straight from the login or the opening story
};

namespace scene {
inline constexpr SceneId<> login{"sceneDefault"};
inline constexpr SceneId<RestartParams> restart{"help.restart"};
inline constexpr SceneId<> openingStory{"help.kaichangScene"};
inline constexpr SceneId<ThroneRoomParams> throneRoom{"throneRoomScene"};
inline constexpr SceneId<> hub{"viewMainScene"};
inline constexpr SceneId<> king{"kingScene"};
}  // namespace scene

namespace way {
inline constexpr WayIn<> throneRoom{"throneRoom"};
inline constexpr WayIn<> king{"king"};
}  // namespace way

}  // namespace palace
