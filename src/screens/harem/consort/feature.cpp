/*
 * Registers sample pop-ups by name, each added to whatever scene is current when its entry runs.
 * They skip the buttons and the favour request that lead there in play, so the palace, the
 * intimacy and the child are fixed here.
 */
#include "screens/harem/consort/feature.h"

#include "screens/harem/consort/favour_display.h"
#include "screens/harem/consort/interaction_panel.h"

namespace palace::harem {

namespace {

constexpr int samplePalace = 1;
constexpr int sampleIntimacy = 90;

}  // namespace

void registerConsort(Game&, Showcases& showcases) {
    showcases["harem.interactions"] = [](Game& shown) {
        // The empty callback is allowed, as the panel tests it before calling.
        shown.platform.scenes().current()->add<InteractionPanel>(shown, samplePalace, Callback{});
    };
    showcases["harem.giftInGold"] = [](Game& shown) {
        shown.platform.scenes().current()->add<InteractionPanel>(shown, samplePalace, Callback{})->offerGold();
    };
    showcases["harem.favour"] = [](Game& shown) {
        const auto& heroine = shown.rt.data.mainBeautyId;
        // The display looks the beauty up among the player's own, so without an id there is
        // nothing to draw.
        if (!heroine) return;
        shown.platform.scenes().current()->add<FavourDisplay>(
            shown, FavourResult{.beauty = *heroine, .intimacy = sampleIntimacy, .child = Sex::Daughter});
    };
}

}  // namespace palace::harem
