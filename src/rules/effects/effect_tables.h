#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "base/duration.h"

namespace palace {

class JsonReader;

/// Where an effect's frames come from, and how they play.
struct EffectRow {
    std::string imgName;
    std::array<double, 2> offset{};
    std::array<double, 2> scale{};
    // A grid sheet's size, its cells across and down, and how many of them hold frames.
    double width = 0;
    double height = 0;
    int rows = 1;
    int cols = 1;
    int numFrames = 1;
    std::vector<int> frames;  ///< the play order: cells of a grid sheet, names of a packed one
    Millis time{};
    int loop = 1;
    std::string sound;
};

struct EffectTables {
    std::map<int, EffectRow> effects;  ///< by effect number; never empty
};

EffectTables readEffectTables(const JsonReader& file);

}  // namespace palace
