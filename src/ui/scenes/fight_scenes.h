#pragma once

#include "platform/scene/scene_manager.h"
#include "ui/scenes/way_in.h"

namespace palace {

/// What the campaign's scene opens on. Only `Map` forgets the chapter and the stronghold that were chosen.
enum class CampaignEntry { Map, FightResult, StrongholdList };

namespace scene {
inline constexpr SceneId<CampaignEntry> campaignMap{"fightScene.mapScriptScene"};
inline constexpr SceneId<> arena{"warriorScene.warriorRoomScene"};
}  // namespace scene

namespace way {
inline constexpr WayIn<> campaignMap{"campaignMap"};
inline constexpr WayIn<> arena{"arena"};
}  // namespace way

}  // namespace palace
