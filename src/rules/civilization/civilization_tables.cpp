#include "rules/civilization/civilization_tables.h"

#include "base/row_reader.h"
#include "rules/tables/table_reader.h"

namespace palace {

namespace {

constexpr int branches = 3;
constexpr int effectBranch = static_cast<int>(ScienceBranch::Effect);
/// The width of a page, less that of the widest icon.
constexpr int rightmostPlace = 340;

NodePlace readPlace(const JsonReader& json) {
    RowReader row{json};
    return {.x = readBetween(row.next(), 0, rightmostPlace), .y = readCount(row.next())};
}

}  // namespace

CivilizationTables readCivilizationTables(const JsonReader& file, const Tables& tables) {
    CivilizationTables civilization{
        .sciencePosition = readTable(file["sciencePosition"], readPlace),
        .scienceStype = readTable(file["scienceStype"], branches, readLines),
    };
    if (std::ssize(civilization.scienceStype.at(effectBranch)) != tables.scienceType.at(effectBranch).sTypeNums) {
        file["scienceStype"].at(effectBranch - 1).fail("expected a name for each effect of scienceType");
    }
    for (const auto& nodes : tables.scienceLvInfo) {
        for (const ScienceNodeRow& node : nodes) {
            if (!civilization.sciencePosition.contains(node.position)) {
                file["sciencePosition"].fail("lacks the place " + std::to_string(node.position) + " of a node");
            }
        }
    }
    return civilization;
}

}  // namespace palace
