#pragma once

#include <vector>

#include "base/json_reader.h"
#include "rules/ids.h"

namespace palace {

/// A worship of a ranked player gives levy silver times one multiplier, and one amount of stamina, each drawn.
struct WorshipWeight {
    std::vector<double> moneyWeight;
    std::vector<int> tiliWeight;
};

struct RankTables {
    WorshipWeight worshipWeight;
};

RankTables readRankTables(const JsonReader& file);

}  // namespace palace
