/*
 * Registers a showcase that lays the list of beauties, in its seat-picking mode, over the current
 * scene.
 */
#include "screens/harem/overview/showcases.h"

#include <algorithm>

#include "core/game.h"
#include "screens/harem/overview/all_beauty_view.h"
#include "screens/harem/parts.h"
#include "ui/controls.h"

namespace palace::harem {

void addOverviewShowcases(Showcases& showcases) {
    showcases["harem.seatingList"] = [](Game& shown) {
        const auto& palaces = shown.rt.data.palaceList;
        const auto empty = std::ranges::find_if(palaces, [](const Palace& palace) { return !palace.beauty; });
        Group& layer = *shown.platform.scenes().current()->addGroup();
        addBackdrop(layer, "image/bigBackGround/1.jpg");
        addBeam(layer);
        // The list needs some palace to name in its title, so palace 1 stands in when every palace
        // is occupied.
        layer.add<AllBeautyView>(shown, AllBeautyOptions{.palaceIndex = empty == palaces.end() ? 1 : empty->position});
    };
}

}  // namespace palace::harem
