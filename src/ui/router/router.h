#pragma once

#include <functional>
#include <memory>

#include "core/net/steps.h"
#include "ui/scenes/hanlin_scenes.h"
#include "ui/scenes/harem_scenes.h"
#include "ui/scenes/social_scenes.h"

// The ways into the features. Each loads what its screen reads and then enters it.
// A load that fails leaves the player where they are, and the next attempt resumes at that load.
namespace palace {

class Game;
class JsonReader;

/// What a feature must be told on the way into it. The feature sets its own in `game.state<RouterHooks>()`.
struct RouterHooks {
    /// Reads the arena's load reply for its screen.
    ReadPart setPaiwei;
};

struct HanlinEntry {
    bool opensLineup = false;                  ///< the battle lineup in place of the roster
    bool audio = false;                        ///< plays the hall's entry sound
    std::shared_ptr<const OtherLineup> other;  ///< shows this lineup, read-only, without loading anything
    std::function<void()> backListener;
};

// The court
void goToThroneRoomScene(Game& game);
void goTokingScene(Game& game);

// Items
void goToTreasureScene(Game& game);
void goToHarborScene(Game& game);

// Ministers
void goToHanLinScene(Game& game, HanlinEntry entry = {});
void goToZhengwuScene(Game& game);
void goToFosterScene(Game& game);

// Battle
void goToMapScriptScene(Game& game);
void goToShangwuge(Game& game);

// The harem
void goToHarmOpenScene(Game& game, HaremMapParams params = {});
void gotoChuxiugong(Game& game, BeautyHallParams params);
void goTobeautyMallScene(Game& game);
void bFragmentScene(Game& game);
void goToPrinceScene(Game& game);

// Shops and events
void goToMallScene(Game& game);
void goToPromotionScene(Game& game);
void goToRechargeSceneForTreasure(Game& game);
void goToActivityScene(Game& game, ActivityParams params = {});
/// The strategy duel's defence reports.
void goToMailScene(Game& game);

// Progress and company
void goToRankScene(Game& game);
void goToAchieveScene1(Game& game);
void goToGalleryScene(Game& game, GalleryParams params);
/// The mail.
void goToGiftsScene(Game& game);
void goTodailyTaskScene(Game& game);
void goToCivilization(Game& game);

}  // namespace palace
