/*
 * Leads the player from the chapter map to a list, on to a result and back, by swapping views on
 * one scene. The lists and the result hand control back through callbacks, and the session carries
 * the chapter, the mode and the sweep flag between them, also across a battle. After a battle the
 * scene is built anew without a map, which is then created on leaving the stronghold list.
 */
#include "screens/fightScene/campaign/map_script_scene.h"

#include "help/steps.h"
#include "screens/fightScene/campaign/pieces.h"
#include "screens/fightScene/campaign/result_screen.h"
#include "screens/fightScene/campaign/stronghold_list.h"
#include "screens/fightScene/campaign/sweep_list.h"
#include "ui/scenes/court_scenes.h"

namespace palace::campaign {

MapScriptScene::MapScriptScene(Parent parent, Game& game, CampaignEntry entry) : Screen(parent, game) {
    switch (entry) {
        case CampaignEntry::Map: begin(); break;
        case CampaignEntry::FightResult: showResult(); break;
        case CampaignEntry::StrongholdList: createStrongholdList(sessionOf(game).chapterChoice.dataFlag); break;
    }
}

void MapScriptScene::begin() {
    game_.gMusic.stopAll();
    game_.gMusic.loop(Sound::map);
    // Only this entry clears the session; the other two go on from what was stored there before
    // the scene changed.
    sessionOf(game_) = {};
    game_.rt.data.mapPage = openMapPages(campaignTables(game_), player());
    createMap();
    if (game_.help.isOpen(guideChapter)) help::help5_2(game_);
}

void MapScriptScene::createMap() {
    if (map_) map_->remove();
    map_ = add<ChapterMap>(game_, [this] {
        if (sessionOf(game_).chapterChoice.shaodang) return shaodangStrongholdList();
        createStrongholdList(Mode::Normal);
    });
}

void MapScriptScene::createStrongholdList(Mode mode) {
    removeList();
    // Stored before the list is built, because its constructor reads the mode from the session.
    sessionOf(game_).chapterChoice.dataFlag = mode;
    list_ = add<StrongholdList>(game_, StrongholdList::Exits{.toMode = [this](Mode to) { createStrongholdList(to); },
                                                             .back = [this] { leaveStrongholdList(); }});
}

void MapScriptScene::leaveStrongholdList() {
    playMapMusic(game_);
    removeList();
    if (!game_.help.isOpen(nextGuideChapter)) return createMap();
    help::removeHelp(game_);
    gotoScene(game_, scene::hub);
}

void MapScriptScene::shaodangStrongholdList() {
    const auto uncoverMap = [this] {
        removeList();
        map_->refreshHeader();
    };
    removeList();
    list_ = add<SweepList>(game_, SweepList::Exits{.showResult = [this] { showResult(); }, .back = uncoverMap});
}

void MapScriptScene::showResult() {
    add<ResultScreen>(game_, [this] { onResultClosed(); });
}

void MapScriptScene::onResultClosed() {
    Session& session = sessionOf(game_);
    if (session.chapterChoice.shaodang) {
        game_.gMusic.loop(Sound::map);
        return shaodangStrongholdList();
    }
    NextProgress& progress = session.campaignResult.tempResult;
    // Without progress, the rebuilt list returns to the scroll position saved before the fight.
    if (!progress.moved) session.chapterChoice.sourceList = true;
    createStrongholdList(session.chapterChoice.dataFlag);
    // The exchange clears the flag, so one opening is announced once. The notice is added after
    // the list and so lies over it.
    if (std::exchange(progress.nextScript, false)) showEliteOpenNotice(game_, *this);
}

void MapScriptScene::removeList() {
    if (list_) list_->remove();
}

}  // namespace palace::campaign
