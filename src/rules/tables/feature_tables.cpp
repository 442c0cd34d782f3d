#include "rules/tables/subject_readers.h"

namespace palace {

// A feature declares its struct and `HarborTables readHarborTables(const TableFiles&, const Tables&)` in a header of
// its own, and adds a line here: `tables.features.emplace<HarborTables>(readHarborTables(files, tables));`.
void loadFeatureTables([[maybe_unused]] const TableFiles& files, [[maybe_unused]] Tables& tables) {}

}  // namespace palace
