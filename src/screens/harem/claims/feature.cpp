#include "screens/harem/claims/feature.h"

#include "core/handlers/harem_handlers.h"
#include "rules/acquisition.h"
#include "screens/harem/claims/claim_reveal.h"
#include "screens/harem/claims/claims_scene.h"
#include "screens/harem/claims/fragments_scene.h"
#include "ui/router/loader.h"
#include "ui/router/router.h"
#include "ui/scenes/harem_scenes.h"

namespace palace::harem {

namespace {

/// A beauty of the tables whom the player owns, or else one whom she does not; nothing when the tables have none.
std::optional<int> sampleBeauty(const Game& game, bool isOwned) {
    for (const BeautyRow& row : game.gSetting.beauty) {
        if (isBeautyHave(game.rt.data, row.id).has_value() == isOwned) return row.id;
    }
    return std::nullopt;
}

enum class Outcome { NewBeauty, Experience, Pills };

/// The reveal over whatever screen is open, as a claim of a sample beauty would bring it.
void showReveal(Game& game, Outcome outcome, const hall_texts::RevealTexts& texts) {
    const auto configId = sampleBeauty(game, outcome != Outcome::NewBeauty);
    if (!configId) return;
    BeautyGain gain{*configId, getBeautyCards(game.gSetting, game.rt.data, *configId)};
    if (gain.duplicate && outcome == Outcome::Pills) gain.duplicate->addExpPillNum = gain.duplicate->after.starLevel;
    if (gain.duplicate && outcome == Outcome::Experience) gain.duplicate->addExpPillNum = 0;
    game.platform.scenes().current()->add<ClaimReveal>(game, ClaimRevealOptions{.gain = gain, .texts = texts});
}

}  // namespace

void registerBeautyClaims(Game& game, Showcases& showcases) {
    addLoad(game, {load::beautyClaims, loadBeautyClaims});
    addScene<ClaimsScene>(game, scene::beautyClaims);
    addScene<FragmentsScene>(game, scene::beautyFragments);

    showcases["harem.claims"] = [](Game& shown) { goInto(shown, way::beautyClaims); };
    showcases["harem.fragments"] = [](Game& shown) { goInto(shown, way::beautyFragments); };
    showcases["harem.claims.newBeauty"] = [](Game& shown) {
        showReveal(shown, Outcome::NewBeauty, hall_texts::claimReveal);
    };
    showcases["harem.claims.experience"] = [](Game& shown) {
        showReveal(shown, Outcome::Experience, hall_texts::claimReveal);
    };
    showcases["harem.fragments.pills"] = [](Game& shown) {
        showReveal(shown, Outcome::Pills, hall_texts::fragmentReveal);
    };
}

}  // namespace palace::harem
