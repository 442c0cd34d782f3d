#pragma once

#include <string>

#include "rules/tables/table.h"

namespace palace {

class JsonReader;

/// One step of the guide. A spotlight reads the hole and the pointer, a dialog the rest.
struct GuideStepRow {
    // The hole, by its centre
    double w = 0;
    double h = 0;
    double x = 0;
    double y = 0;
    // The pointer at rest
    double arrowX = 0;
    double arrowY = 0;
    double arrowRotation = 0;
    // The dialog panel's bottom right corner
    double alertX = 0;
    double alertY = 0;
    bool visibleFlag = false;  ///< without it a dialog only dims the screen
    std::string describeText;
    bool isLeft = false;
    int personIndex = 1;  ///< the speaker, 1 to 3
};

struct GuideTables {
    Table<Table<GuideStepRow>> helpSetting;  ///< by chapter, then step
};

GuideTables readGuideTables(const JsonReader& file);

}  // namespace palace
