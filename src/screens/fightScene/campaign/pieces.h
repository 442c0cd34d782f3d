#pragma once

#include "screens/fightScene/campaign/session.h"
#include "ui/controls.h"
#include "ui/view.h"

namespace palace::campaign {

// What the campaign's map, its two lists and its result screen have in common.

struct TextRun {
    std::string text;
    Color color;
    double gap = 0;  ///< before it
};

/// Texts side by side from the left centre `start`. Returns where the last one ends.
double addRuns(Group& parent, Point start, double size, const std::vector<TextRun>& runs);

/// The same, centred on `center`.
Handle<Group> addCenteredRuns(Group& parent, Point center, double size, const std::vector<TextRun>& runs);

/// A stronghold's name, with its notable drop beneath. Returns where the longer of the two ends.
double addStrongholdName(Game& game, Group& row, const StrongholdRow& stronghold, Point start);

/// The background, title, back button and frame of a list. Returns the group for what lies between them.
Handle<Group> addListChrome(Group& list, const std::string& title, Color titleColor, Callback onBack);

/// Whether the day's limit and the stamina allow a fight. When they do not, it says so or offers stamina.
bool checkCanFight(Game& game, Group& view, const Site& site, TextId atLimit, Callback onStaminaBought);

void playMapMusic(Game& game);

}  // namespace palace::campaign
