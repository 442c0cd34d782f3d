/*
 * Reads three lists of task types through one row reader.
 */
#include "rules/tasks/task_tables.h"

#include "rules/tables/table_reader.h"

namespace palace {

TaskTables readTaskTables(const JsonReader& file) {
    const auto readType = [](const JsonReader& row) {
        // The fallback is an argument, so id is read even when the row has an imgId.
        return TaskTypeRow{readText(row["name"]), row.integerOr("imgId", row.integer("id"))};
    };
    return {.dailyTask = readTable(file["dailyTask"], readType),
            .growUpGift = readTable(file["growUpGift"], readType),
            .mainTask = readTable(file["mainTask"], readType)};
}

}  // namespace palace
