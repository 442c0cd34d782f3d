/*
 * Registers the harem with the game: its data load, its scenes, its named ways in and its showcase
 * entries. registerHarem adds the load first, then the scenes and ways in, and then passes the
 * showcase table to the parts that fill in their own entries. The ways in and the portrait
 * showcases are callbacks that run later, and they name the data that must be there before their
 * scene is entered.
 */
#include "screens/harem/feature.h"

#include "core/daily_resets.h"
#include "core/handlers/harem_handlers.h"
#include "rules/lookups.h"
#include "screens/harem/consort/feature.h"
#include "screens/harem/consort_seats_scene.h"
#include "screens/harem/detail/detail_view.h"
#include "screens/harem/detail/showcases.h"
#include "screens/harem/map_scene.h"
#include "screens/harem/overview/all_palace_scene.h"
#include "screens/harem/overview/showcases.h"
#include "screens/harem/palaces/showcases.h"
#include "screens/harem/parts.h"
#include "screens/harem/portrait/portrait_scene.h"
#include "screens/harem/rank_court_scene.h"
#include "screens/harem/seat_picker_scene.h"
#include "ui/router/loader.h"
#include "ui/router/router.h"
#include "ui/scenes/harem_scenes.h"

namespace palace::harem {

namespace {

// Plays the touch sound before asking for the loads, so the tap is answered while data may still
// be on its way. The default for params lets the claims and fragments ways in pass the scene
// alone.
template <class Params>
void enterBeautyScreen(Game& game, SceneId<Params> id, Params params = {}) {
    game.gMusic.play(Sound::btnTouch);
    loadAndEnter(game, {load::children, load::beauties, load::beautyClaims}, id, params);
}

void addWaysIn(Game& game) {
    // Here the sound changes inside the callback rather than before the loads. params is copied
    // into that callback, which may run after the caller's reference has ended.
    addWayIn(game, way::haremMap, [&game](const HaremMapParams& params) {
        loadChain(
            game, {load::children, load::goods, load::beauties},
            [&game, params] {
                // stopAll comes before the two play calls, since after them it would cut them off
                // as well.
                game.gMusic.stopAll();
                game.gMusic.play(Sound::btnTouch);
                game.gMusic.play(Sound::heramOpen);
                cleanData(game);
                gotoScene(game, scene::haremMap, params);
            },
            Veil::Keep);
    });
    addWayIn(game, way::beautyHall,
             [&game](const BeautyHallParams& params) { enterBeautyScreen(game, scene::beautyHall, params); });
    addWayIn(game, way::beautyClaims, [&game] { enterBeautyScreen(game, scene::beautyClaims); });
    addWayIn(game, way::beautyFragments, [&game] { enterBeautyScreen(game, scene::beautyFragments); });
    // The nursery leaves the claims out of its loads and goes to loadAndEnter directly, so no
    // touch sound is played here.
    addWayIn(game, way::nursery, [&game] { loadAndEnter(game, {load::children, load::beauties}, scene::nursery); });
}

/// The first seated beauty but the heroine, whose portrait changes with her rank, with her own seat for the detail
/// that the portrait's scene returns to.
BeautyDetailParams portraitShowcaseBeauty(const PlayerState& player) {
    // An empty palace is passed over before its key is read. For a seated beauty, at() relies on
    // her key being in userBeauty.
    const auto isOther = [&player](const Palace& palace) {
        return palace.beauty && player.userBeauty.at(*palace.beauty).beautyid != mainBeautyConfigId;
    };
    const auto seated = std::ranges::find_if(player.palaceList, isOther);
    if (seated == player.palaceList.end()) {
        // With nobody but the heroine seated, the first owned beauty stands in, who may be the
        // heroine herself, and with none owned a default key. The seat and palace indexes keep
        // their defaults.
        return {.id = player.userBeauty.empty() ? BeautyKey{} : player.userBeauty.begin()->first};
    }
    return {
        .id = *seated->beauty, .seatIndex = getSeatIndex(player, seated->position), .palaceIndex = seated->position};
}

/// The portrait's scene for that beauty, once the harem is loaded.
void showPortrait(Game& game, bool restorable) {
    // The beauty is chosen inside the callback, so the choice is made from the player's data as it
    // stands after the load.
    withHarem(game, [&game, restorable] {
        gotoScene(game, portraitScene, {.detail = portraitShowcaseBeauty(game.rt.data), .restorable = restorable});
    });
}

}  // namespace

void registerHarem(Game& game, Showcases& showcases) {
    addLoad(game, {load::beauties, loadHarem, compareHarem, {load::children}});
    addScene<MapScene>(game, scene::haremMap);
    addWaysIn(game);
    addScene<SeatPickerScene>(game, seatPickerScene);
    addScene<ConsortSeatsScene>(game, consortSeatsScene);
    addScene<RankCourtScene>(game, rankCourtScene);
    addScene<BeautyDetailScene>(game, beautyDetailScene);
    addScene<AllPalaceScene>(game, palaceListScene);
    addScene<PortraitScene>(game, portraitScene);
    registerConsort(game, showcases);

    addPalaceShowcases(showcases);
    addDetailShowcases(showcases);
    addOverviewShowcases(showcases);
    // The two portrait entries differ in the restorable flag alone. They capture nothing and work
    // on the Game they are handed, not on the one given at registration.
    showcases["harem.changeHeadImgScene"] = [](Game& shown) { showPortrait(shown, false); };
    showcases["harem.changeHeadImgScene.restore"] = [](Game& shown) { showPortrait(shown, true); };
    showcases["harem.hall"] = [](Game& shown) {
        gotoScene(shown, seatPickerScene, {.currentBtnType = PickerTab::AllBeauties});
    };
}

}  // namespace palace::harem
