#pragma once

#include "platform/scene/scene_manager.h"

namespace palace {

/// What the campaign's scene opens on. Only `Map` forgets the chapter and the stronghold that were chosen.
enum class CampaignEntry { Map, FightResult, StrongholdList };

namespace scene {
inline constexpr SceneId<CampaignEntry> campaignMap{"fightScene.mapScriptScene"};
inline constexpr SceneId<> arena{"warriorScene.warriorRoomScene"};
}  // namespace scene

}  // namespace palace
