/*
 * Registers the hall's loads and scenes and the way in that other screens use, and adds showcases
 * that open its screens directly. The way in goes through goToHall(), which loads the player's
 * data before it opens the roster or the lineup, or goes straight to the lineup when the entry
 * brings another player's. The showcases use made-up data where the game has none at hand: a
 * sample neighbour, a reset guide and a list of reinforcements.
 */
#include "screens/hanlin/feature.h"

#include "core/handlers/minister_handlers.h"
#include "rules/rounding.h"
#include "screens/hanlin/consort_lineup_scene.h"
#include "screens/hanlin/detail_scene.h"
#include "screens/hanlin/gear_picker_scene.h"
#include "screens/hanlin/guide_chapters.h"
#include "screens/hanlin/lineup_picker_scene.h"
#include "screens/hanlin/lineup_scene.h"
#include "screens/hanlin/minister_list.h"
#include "screens/hanlin/roster_scene.h"
#include "screens/hanlin/texts.h"
#include "ui/router/loader.h"
#include "ui/router/router.h"
#include "ui/scenes/court_scenes.h"
#include "ui/scenes/hanlin_scenes.h"

namespace palace::hanlin {
namespace {

/// The reserve's list, in the box over the lineup
constexpr double reserveTop = 115;
constexpr double reserveHeight = 590;

// Builds a lineup with one minister who has gear, a gem and science and one who has none, so that
// both full and empty slots can be seen.
OtherLineup sampleLineup(Game& game) {
    constexpr MinisterKey general{7};
    constexpr MinisterKey novice{8};
    OtherMinister dressed{
        .stats = {.ministerid = 4, .lv = 40, .breakThroughLv = 2, .position = 4}, .gemImage = 3, .gemLevel = 4};
    dressed.stats.equipment[0] = {.id = 12, .level = 20, .sagecraft = {.level = 3, .percent = 6}};
    dressed.stats.science[Attribute::Dodge] = 12;

    OtherLineup lineup;
    lineup.other_mBattleArray[general] = dressed;
    lineup.other_mBattleArray[novice].stats = {.ministerid = 57, .lv = 9, .position = 1};
    // Places hold keys into other_mBattleArray. Here the first and third are empty, and the second
    // and fourth lead to the two ministers above.
    lineup.other_ministerBattleArray = {std::nullopt, general, std::nullopt, novice};
    lineup.other_bBattleArray = {{.beautyid = 1, .lv = 30, .titleId = 3}, {.beautyid = 5, .lv = 12}};
    lineup.other_playerInfo = {.name = game.gString[texts::sampleNeighbour], .level = 42, .strength = 98765};
    return lineup;
}

void goToHall(Game& game, const HanlinEntry& entry) {
    // Plays the greeting before drawing, and only if the entry asks for it and the lineup is the
    // player's own. An empty draw is skipped.
    const auto nextListener = [&game, audio = entry.audio && !entry.other](const std::function<void()>& draw) {
        if (audio) game.gMusic.playFile("music/gotohanlin.mp3");
        if (draw) draw();
    };
    // Another's lineup comes whole with the entry, so nothing is loaded for it.
    if (entry.other) return gotoScene(game, scene::lineup, {nextListener, entry.other, entry.backListener});

    loadChain(game, {load::ministers, load::beauties, load::affairs, load::goods}, [&game, entry, nextListener] {
        // Drops the list options left from an earlier visit, so the list starts from its defaults.
        game.rt.data.mListOptions = {};
        gotoScene(game, entry.opensLineup ? scene::lineup : scene::roster, {nextListener});
    });
}

void showOtherLineup(Game& game) {
    // The lineup is shared because the entry is copied into callbacks, and const because its
    // holders only read it.
    goInto(game, way::roster,
           {.other = std::make_shared<const OtherLineup>(sampleLineup(game)),
            .backListener = [&game] { gotoScene(game, scene::hub); }});
}

/// No screen sets the reinforcements, so only this shows their list.
void showReinforcements(Game& game) {
    // The list is a group laid over the current scene and not a scene itself, so closing it only
    // removes the group.
    const auto view = game.platform.scenes().current()->addGroup();
    const auto close = [view] { view.remove(); };
    addHallFrame(*view, "image/hanlin/title/picker.png");
    const PlayerState& player = game.rt.data;
    // Ministers who are already fielded are left out.
    const auto isFree = [&player](MinisterKey key) { return !isFielded(player, key); };
    ministerList(game, *view,
                 {.keys = ministersIn(player, MinisterOrder::Reinforcement, isFree),
                  .drawRow =
                      [&game, close](Group& row, Image&, MinisterKey key, const Minister& minister) {
                          const Texts& text = game.gString;
                          // The attack is rounded down to a whole amount before it is shown.
                          addFigure(row, text[texts::reserveAttack],
                                    floorToAmount(checkedStats(game, key).att[Attribute::Attack]), rowLine(0));
                          addFigure(row, text[texts::reserveOffice],
                                    nameOf(game.gSetting.ministerOfficer, minister.position), rowLine(1));
                          addFigure(row, text[texts::reserveSkill], skillName(game.gSetting, minister), rowLine(2));
                          // Pressing the button closes the list and changes nothing in the
                          // player's data.
                          addRowButton(game, row, ButtonImages::withOver("image/hanlin/hall/dispatch.png"), close);
                      },
                  .opensDetail = BackTo::LineupPicker,
                  .showsCardLevel = true,
                  .top = reserveTop,
                  .height = reserveHeight});
    addBackButton(game, *view, close);
}

/// Opens the chapters on gear and on the lineup, which start from the hub.
void showGuide(Game& game) {
    // Both chapters go back to step 0 before the hub is shown, as the hub is where they are picked
    // up.
    game.help.guide[chapter::gear] = game.help.guide[chapter::lineup] = 0;
    gotoScene(game, scene::hub);
}

}  // namespace

// The way in keeps a reference to the game, which must therefore outlive the registration.
void registerHanlin(Game& game, Showcases& showcases) {
    addLoad(game, {load::ministers, loadMinisters, compareMinisters});
    addLoad(game, {load::affairs, loadAffairs});
    addScene<RosterScene>(game, scene::roster);
    addScene<DetailScene>(game, scene::ministerDetail);
    addScene<GearPickerScene>(game, scene::gearPicker);
    addScene<LineupScene>(game, scene::lineup);
    addScene<LineupPickerScene>(game, scene::lineupPicker);
    addScene<ConsortLineupScene>(game, scene::consortLineup);
    // Entering by this way and not by scene::roster matters, since the scene alone would open
    // without the loads.
    addWayIn(game, way::roster, [&game](const HanlinEntry& entry) { goToHall(game, entry); });

    showcases["hanlin.roster"] = [](Game& shown) { goInto(shown, way::roster); };
    showcases["hanlin.guide"] = showGuide;
    showcases["hanlin.otherLineup"] = showOtherLineup;
    showcases["hanlin.reinforcements"] = showReinforcements;
}

}  // namespace palace::hanlin
