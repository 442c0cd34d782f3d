#pragma once

#include "screens/fightScene/campaign/session.h"
#include "ui/common/text_runs.h"
#include "ui/controls.h"
#include "ui/view.h"

namespace palace::campaign {

// What the campaign's map, its two lists and its result screen have in common.

/// A stronghold's name, with its notable drop beneath. Returns where the longer of the two ends.
double addStrongholdName(Game& game, Group& row, const StrongholdRow& stronghold, Point start);

/// The background, title, back button and frame of a list. Returns the group for what lies between them.
Handle<Group> addListChrome(Group& list, const std::string& title, Color titleColor, Callback onBack);

/// Whether the day's limit and the stamina allow a fight. When they do not, it says so or offers stamina.
bool checkCanFight(Game& game, Group& view, const Site& site, TextId atLimit, Callback onStaminaBought);

void playMapMusic(Game& game);

}  // namespace palace::campaign
