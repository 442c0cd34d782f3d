#pragma once

#include "screens/fightScene/campaign/chapter_map.h"
#include "ui/scenes/fight_scenes.h"

namespace palace::campaign {

/// The campaign: the chapter map, over it one of the two lists, and over that a result.
class MapScriptScene : public Screen {
public:
    MapScriptScene(Parent parent, Game& game, CampaignEntry entry);

private:
    void begin();
    void createMap();
    void createStrongholdList(Mode mode);
    void leaveStrongholdList();
    void shaodangStrongholdList();
    void showResult();
    void onResultClosed();
    void removeList();

    Handle<ChapterMap> map_;
    Handle<Group> list_;
};

}  // namespace palace::campaign
