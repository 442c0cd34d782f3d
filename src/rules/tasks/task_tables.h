#pragma once

#include <string>

#include "rules/tables/table.h"

namespace palace {

class JsonReader;

/// What a main quest's goal measures.
enum class QuestKind { KingLevel = 1, ConsortTitle, OfficeGrade };

struct TaskTypeRow {
    std::string name;
    int imgId = 0;
};

struct TaskTables {
    Table<TaskTypeRow> dailyTask;
    Table<TaskTypeRow> growUpGift;
    Table<TaskTypeRow> mainTask;  ///< by `QuestKind`
};

TaskTables readTaskTables(const JsonReader& file);

}  // namespace palace
