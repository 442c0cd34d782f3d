/*
 * Reads the page layout and slot names of the sciences, then checks them against the main tables,
 * which must have been read before. Each tier's nodes must have a known place, and their order
 * must be drawable as a line climbing from the first node. Failures are reported on the JSON row
 * concerned.
 */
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
    // Braced initialisers run left to right, so the row's first element becomes x and its second
    // y.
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
    const auto& places = civilization.sciencePosition;
    // Tiers count from 1 and JSON elements from 0, so tier 1 reports on element 0.
    for (int tier = 1; const auto& nodes : tables.scienceLvInfo) {
        const JsonReader tierRow = file["scienceLvInfo"].at(tier++ - 1);
        for (const ScienceNodeRow& node : nodes) {
            if (!places.contains(node.position)) {
                file["sciencePosition"].fail("lacks the place " + std::to_string(node.position) + " of a node");
            }
        }
        // A tier's page opens on its first node at the bottom, and a line joins each node to the next.
        const int firstY = places.at(nodes.front().position).y;
        for (int node = 2; node <= nodes.size(); ++node) {
            const NodePlace& place = places.at(nodes.at(node).position);
            const NodePlace& before = places.at(nodes.at(node - 1).position);
            // Since y grows downwards from the page's top, lowest means the greatest y; a later
            // node at the same height is refused too.
            if (place.y >= firstY) tierRow.fail("expected the first node to lie lowest");
            if (place.x == before.x && place.y == before.y) tierRow.fail("expected neighbouring nodes apart");
        }
    }
    return civilization;
}

}  // namespace palace
