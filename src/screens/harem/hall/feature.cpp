/*
 * Makes the beauty hall's scene known to the game and fills in four showcases under their keys.
 * One opens the refill box; the other three open the card reveal with a gain put together here
 * from the current player state, without going through a claim or a synthesis.
 */
#include "screens/harem/hall/feature.h"

#include "rules/duplicates.h"
#include "screens/harem/hall/card_board.h"
#include "screens/harem/hall/card_reveal.h"
#include "screens/harem/hall/hall_scene.h"

namespace palace::harem {

namespace {

/// A beauty to show a reveal of: the heroine, whom every role has, or else the first of the tables.
BeautyGain sampleGain(const Game& game, bool isOwned) {
    constexpr int heroine = 1;
    if (!isOwned) return {.configId = heroine};
    return {.configId = heroine, .duplicate = getBeautyCards(game.gSetting, game.rt.data, heroine)};
}

}  // namespace

void registerBeautyHall(Game& game, Showcases& showcases) {
    addScene<BeautyHallScene>(game, scene::beautyHall);

    showcases["harem.board.refill"] = [](Game& shown) { openRefillBox(shown, {}); };
    showcases["harem.hall.reveal"] = [](Game& shown) {
        beautyCardReveal(shown, sampleGain(shown, false), hall_texts::claimReveal);
    };
    showcases["harem.hall.revealExperience"] = [](Game& shown) {
        beautyCardReveal(shown, sampleGain(shown, true), hall_texts::claimReveal);
    };
    showcases["harem.hall.revealPills"] = [](Game& shown) {
        BeautyGain gain = sampleGain(shown, true);
        // Without a duplicate the gain stays as it is, and the reveal shows her as new.
        if (gain.duplicate) {
            // Level and experience go back to what they were, so that only the break-through level
            // differs, by one.
            gain.duplicate->after = gain.duplicate->before;
            gain.duplicate->after.breakThroughLv = gain.duplicate->before.breakThroughLv + 1;
            gain.duplicate->addExpPillNum = gain.duplicate->before.starLevel;
        }
        beautyCardReveal(shown, gain, hall_texts::fragmentReveal);
    };
}

}  // namespace palace::harem
