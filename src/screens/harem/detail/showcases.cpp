/*
 * Registers openers for the beauty detail, the serving screen and three boxes under fixed names.
 * Those that need a beauty from the player's data run inside `withHarem` and look her up there;
 * they open nothing when no beauty fits. The boxes and the serving screen get empty callbacks, so
 * closing or confirming them leads nowhere further.
 */
#include "screens/harem/detail/showcases.h"

#include <algorithm>

#include "core/game.h"
#include "rules/harem/beauty_growth.h"
#include "screens/harem/detail/beauty_detail.h"
#include "screens/harem/detail/detail_boxes.h"
#include "screens/harem/detail/serve_view.h"
#include "screens/harem/parts.h"

namespace palace::harem {

namespace {

Group& shownScene(Game& game) {
    // Dereferenced unchecked, so a scene must be current when a showcase runs.
    return *game.platform.scenes().current();
}

/// The heroine, or whoever comes first; none in a harem still empty.
std::optional<BeautyKey> someBeauty(const PlayerState& player) {
    if (player.mainBeautyId) return player.mainBeautyId;
    if (player.userBeauty.empty()) return std::nullopt;
    return player.userBeauty.begin()->first;
}

}  // namespace

void addDetailShowcases(Showcases& showcases) {
    showcases["harem.beautyDetail"] = [](Game& shown) {
        withHarem(shown, [&shown] {
            if (const auto key = someBeauty(shown.rt.data)) openBeautyDetail(shown, shownScene(shown), *key);
        });
    };
    showcases["harem.beautyServe"] = [](Game& shown) {
        withHarem(shown, [&shown] {
            if (const auto key = someBeauty(shown.rt.data)) shownScene(shown).add<ServeView>(shown, *key, [] {});
        });
    };
    // Needs no beauty, so it opens without `withHarem`.
    showcases["harem.serveWarning"] = [](Game& shown) { rareServeWarning(shown, shownScene(shown), [] {}); };
    showcases["harem.beautyStarUp"] = [](Game& shown) {
        withHarem(shown, [&shown] {
            const auto& beauties = shown.rt.data.userBeauty;
            // Takes the first beauty for whom `starUpCost` gives a cost, since the box is about
            // raising her star.
            const auto ready = std::ranges::find_if(
                beauties, [&shown](const auto& owned) { return starUpCost(shown.gSetting, owned.second).has_value(); });
            if (ready != beauties.end()) shownScene(shown).add<StarUpBox>(shown, ready->first, [] {});
        });
    };
    showcases["harem.beautyLeave"] = [](Game& shown) { shownScene(shown).add<LeaveBox>(shown, 2, [] {}); };
}

}  // namespace palace::harem
