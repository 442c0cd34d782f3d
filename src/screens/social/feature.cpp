/*
 * Registers the child features of the social part, then ties ways, the router's named entrances,
 * to the scenes they lead to. Each closure captures `game` by reference, so the game has to
 * outlive the router's entries. Some ways enter through `clickAndEnter`, which plays the touch
 * sound first; the activities go through a list of loads, and civilization goes through a level
 * check.
 */
#include "screens/social/feature.h"

#include "screens/social/achievements/feature.h"
#include "screens/social/chat/feature.h"
#include "screens/social/civilization/feature.h"
#include "screens/social/gallery/feature.h"
#include "screens/social/liveness/feature.h"
#include "screens/social/mail/feature.h"
#include "screens/social/rankings/feature.h"
#include "ui/boxes/toast.h"
#include "ui/router/loader.h"
#include "ui/router/router.h"
#include "ui/scenes/social_scenes.h"

namespace palace::social {

namespace {

constexpr TextId civilizationOpensAt{"gotoScene", 1};
constexpr TextId civilizationOpensAtEnd{"gotoScene", 2};

template <class Params>
void clickAndEnter(Game& game, SceneId<Params> id, Params params = {}) {
    game.gMusic.play(Sound::btnTouch);
    gotoScene(game, id, params);
}

// The level needed is the `kinglv` of science row 1. If that is 5, a king of level 5 enters, while
// one of level 4 stays and gets a prompt with the 5 set between the two texts.
void goToCivilization(Game& game) {
    const int needed = game.gSetting.science.at(1).kinglv;
    if (game.rt.data.king.level >= needed) return gotoScene(game, scene::civilization);
    prompt(game, game.gString[civilizationOpensAt] + std::to_string(needed) + game.gString[civilizationOpensAtEnd]);
}

}  // namespace

void registerSocial(Game& game, Showcases& showcases) {
    achievements::registerAchievements(game, showcases);
    liveness::registerLiveness(game, showcases);
    chat::registerChat(game, showcases);
    rankings::registerRankings(game, showcases);
    gallery::registerGallery(game, showcases);
    civilization::registerCivilization(game, showcases);
    mail::registerMail(game, showcases);
    addWayIn(game, way::activities, [&game](const ActivityParams& params) {
        loadAndEnter(
            game,
            {load::openActivities, load::banquet, load::rechargeEvent, load::ministers, load::beauties, load::goods},
            scene::activities, params);
    });
    // Enters in silence, unlike the three ways below, which play the touch sound.
    addWayIn(game, way::duelReports, [&game] { gotoScene(game, scene::duelReports); });
    addWayIn(game, way::rankings, [&game] { clickAndEnter(game, scene::rankings); });
    addWayIn(game, way::achievements, [&game] { clickAndEnter(game, scene::achievements); });
    addWayIn(game, way::gallery, [&game](const GalleryParams& params) { clickAndEnter(game, scene::gallery, params); });
    addWayIn(game, way::civilization, [&game] { goToCivilization(game); });
}

}  // namespace palace::social
