#pragma once

#include "platform/scene/scene_manager.h"
#include "ui/scenes/way_in.h"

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

namespace way {
inline constexpr WayIn<HaremMapParams> haremMap{"haremMap"};
inline constexpr WayIn<BeautyHallParams> beautyHall{"beautyHall"};
inline constexpr WayIn<> beautyClaims{"beautyClaims"};
inline constexpr WayIn<> beautyFragments{"beautyFragments"};
inline constexpr WayIn<> nursery{"nursery"};
}  // namespace way

}  // namespace palace
