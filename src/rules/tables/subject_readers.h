#pragma once

#include "rules/tables/table_reader.h"
#include "rules/tables/tables.h"

// The steps of `loadTables`, in its order. Each may refer to what those before it have read.

namespace palace {

void loadCourtTables(const TableFiles& files, Tables& tables);
void loadSkillTables(const TableFiles& files, Tables& tables);
void loadItemTables(const TableFiles& files, Tables& tables);
void loadMinisterTables(const TableFiles& files, Tables& tables);
void loadHaremTables(const TableFiles& files, Tables& tables);
void loadProgressTables(const TableFiles& files, Tables& tables);
void loadFeatureTables(const TableFiles& files, Tables& tables);

/// The experience to rise to each level, which must reach one past the highest level cap.
Table<Amount> readLevelCosts(const JsonReader& list, const Tables& tables);

}  // namespace palace
