#pragma once

#include "platform/scene/scene_manager.h"

namespace palace {

struct HaremMapParams {
    double xCoord = 0;  ///< the map's first horizontal scroll
};

struct BeautyHallParams {
    double xCoord = 0;  ///< handed back to the harem map on return
    bool isChuxiugong = false;
};

namespace scene {
inline constexpr SceneId<HaremMapParams> haremMap{"harem.haremMap"};
inline constexpr SceneId<BeautyHallParams> beautyHall{"harem.chuxiugong.chuxiugongScene"};
inline constexpr SceneId<> beautyClaims{"getBeautyScene"};
inline constexpr SceneId<> beautyFragments{"harem.bFragmentScene"};
inline constexpr SceneId<> nursery{"imperialGarden.princeScene"};
}  // namespace scene

}  // namespace palace
