#pragma once

#include <string>

#include "base/json_reader.h"
#include "rules/ids.h"
#include "rules/tables/tables.h"

namespace palace {

/// What one interaction with a seated consort costs and gives.
struct InteractionRow {
    Amount cost = 0;  ///< silver to play, consort gifts to give; a talk is free
    int intimacy = 0;
    Amount etiquette = 0;
};

enum class Interaction { Talk = 1, Play, Gift };

/// What a beauty says instead of answering.
struct BeautyTexts {
    Lines interact;          ///< while the interactions' cooldown runs
    Table<Lines> chongxing;  ///< refusals of a favour, one drawn at random
};

/// A face of the beauty card board.
struct CardBoardRow {
    int weight = 1;     ///< its relative chance
    int awardType = 1;  ///< the row whose `flag` and `effect` are given when this one is drawn
    std::string flag;   ///< "experience", "money" or "children"; any other gives nothing
    double effect = 0;  ///< experience, silver or the child's star, raised to a whole number
};

/// The harem's interactions, favours and card board.
struct ConsortTables {
    Table<InteractionRow> interactAdd;  ///< by `Interaction`
    BeautyTexts beautyText;
    Table<Table<int>> chongxingWeight;  ///< by the mother's star, then the child's star
    Table<CardBoardRow> turnBand;
};

ConsortTables readConsortTables(const JsonReader& file);

}  // namespace palace
