#pragma once

#include "platform/scene/scene_manager.h"

namespace palace {

namespace scene {
inline constexpr SceneId<> mall{"mallScene"};
inline constexpr SceneId<> promotions{"promotion.promotionScene"};
inline constexpr SceneId<> recharge{"rechargeSceneForTreasure"};
}  // namespace scene

}  // namespace palace
