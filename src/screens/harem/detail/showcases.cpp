#include "screens/harem/detail/showcases.h"

#include <algorithm>

#include "core/game.h"
#include "rules/harem/beauty_growth.h"
#include "screens/harem/detail/beauty_detail.h"
#include "screens/harem/detail/detail_boxes.h"
#include "screens/harem/detail/serve_view.h"

namespace palace::harem {

namespace {

Group& shownScene(Game& game) {
    return *game.platform.scenes().current();
}

/// The heroine, or whoever comes first.
BeautyKey someBeauty(const PlayerState& player) {
    return player.mainBeautyId.value_or(player.userBeauty.begin()->first);
}

}  // namespace

void addDetailShowcases(Showcases& showcases) {
    showcases["harem.beautyDetail"] = [](Game& shown) {
        openBeautyDetail(shown, shownScene(shown), someBeauty(shown.rt.data));
    };
    showcases["harem.beautyServe"] = [](Game& shown) {
        shownScene(shown).add<ServeView>(shown, someBeauty(shown.rt.data), [] {});
    };
    showcases["harem.serveWarning"] = [](Game& shown) { rareServeWarning(shown, shownScene(shown), [] {}); };
    showcases["harem.beautyStarUp"] = [](Game& shown) {
        const auto& beauties = shown.rt.data.userBeauty;
        const auto ready = std::ranges::find_if(
            beauties, [&shown](const auto& owned) { return starUpCost(shown.gSetting, owned.second).has_value(); });
        if (ready != beauties.end()) shownScene(shown).add<StarUpBox>(shown, ready->first, [] {});
    };
    showcases["harem.beautyLeave"] = [](Game& shown) { shownScene(shown).add<LeaveBox>(shown, 2, [] {}); };
}

}  // namespace palace::harem
