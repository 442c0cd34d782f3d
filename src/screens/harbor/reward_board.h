#pragma once

#include <string>

#include "ui/view.h"

namespace palace::harbor {

/// Null when the sea's board is not loaded, or has no rows.
const SeaBoard* findBoard(const PlayerState& player, int sea);

void addHeading(Group& parent, const std::string& heading, Point center);

struct RewardCellOptions {
    Point center;
    Handle<Group> equGroup;  ///< takes an item's detail
    bool isMust = false;     ///< the guaranteed award
};

/// One award of a board, with its name and its progress.
void createRewardElementGroup(Game& game, Group& parent, const SeaBoardRow& row, const RewardCellOptions& options);

/// The whole collection of a sea.
void createSeaRewardGroup(Game& game, Group& parent, int sea);

}  // namespace palace::harbor
