/*
 * Gives the shop screens their typed scene ids and ways in, with the choice of what the recharge
 * scene opens on.
 */
#pragma once

#include "platform/scene/scene_manager.h"
#include "ui/scenes/way_in.h"

namespace palace {

struct RechargeParams {
    enum class Opens { Recharge = 2, Vip = 1 };
    Opens flag = Opens::Recharge;
};

namespace scene {
inline constexpr SceneId<> mall{"mallScene"};
inline constexpr SceneId<> promotions{"promotion.promotionScene"};
inline constexpr SceneId<RechargeParams> recharge{"rechargeSceneForTreasure"};
inline constexpr SceneId<> itemShop{"buyPalace"};
}  // namespace scene

namespace way {
inline constexpr WayIn<> mall{"mall"};
inline constexpr WayIn<> promotions{"promotions"};
// Carries no parameters, unlike the scene of the same name, so its caller cannot choose `Opens`.
inline constexpr WayIn<> recharge{"recharge"};
}  // namespace way

}  // namespace palace
