/*
 * Fills one Tables value group by group from the "tables" folder.
 */
#include "rules/tables/tables.h"

#include "rules/tables/subject_readers.h"

namespace palace {

Tables loadTables(const std::filesystem::path& dataDir) {
    const TableFiles files{dataDir / "tables"};
    Tables tables;
    loadCourtTables(files, tables);
    loadSkillTables(files, tables);
    loadItemTables(files, tables);
    loadMinisterTables(files, tables);
    loadHaremTables(files, tables);
    loadProgressTables(files, tables);
    // Comes last because feature readers such as readTreasuryTables check ids against the item
    // tables.
    loadFeatureTables(files, tables);
    return tables;
}

}  // namespace palace
