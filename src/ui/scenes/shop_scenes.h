#pragma once

#include "platform/scene/scene_manager.h"
#include "ui/scenes/way_in.h"

namespace palace {

namespace scene {
inline constexpr SceneId<> mall{"mallScene"};
inline constexpr SceneId<> promotions{"promotion.promotionScene"};
inline constexpr SceneId<> recharge{"rechargeSceneForTreasure"};
}  // namespace scene

namespace way {
inline constexpr WayIn<> mall{"mall"};
inline constexpr WayIn<> promotions{"promotions"};
inline constexpr WayIn<> recharge{"recharge"};
}  // namespace way

}  // namespace palace
