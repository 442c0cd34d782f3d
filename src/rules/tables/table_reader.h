#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "base/json_reader.h"
#include "rules/ids.h"
#include "rules/tables/table.h"

// What every table's reader is made of. Each check fails through the value it reads, so that the error names the
// file, row and field; a table is therefore read after those that it refers to.

namespace palace {

/// The folder of table files.
class TableFiles {
public:
    explicit TableFiles(std::filesystem::path folder) : folder_(std::move(folder)) {}

    /// `name` is without ".json".
    [[nodiscard]] JsonReader open(std::string_view name) const;

private:
    std::filesystem::path folder_;
};

int readBetween(const JsonReader& value, int least, int most);
int readCount(const JsonReader& value);       ///< 0 or more
int readPositive(const JsonReader& value);    ///< 1 or more
Amount readAmount(const JsonReader& value);   ///< 0 or more
Amount readDivisor(const JsonReader& value);  ///< an amount of 1 or more
double readNumber(const JsonReader& value);   ///< 0 or more
double readPercent(const JsonReader& value);
int readStar(const JsonReader& value);
std::string readText(const JsonReader& value);  ///< not empty
/// A card splits its caption at "x" or "+" to find the count, so a name shown on one holds neither.
std::string readCardName(const JsonReader& value);
Lines readLines(const JsonReader& list);  ///< at least one
Attributes readAttributes(const JsonReader& list);

/// The elements of a list of exactly `count`.
std::vector<JsonReader> readTuple(const JsonReader& list, int count);

void requireRows(const JsonReader& list, int count);
void requireRowsAtLeast(const JsonReader& list, int count);

/// A member of an enumeration whose numbers run from `first` to `last`.
template <class Enum>
Enum readEnum(const JsonReader& value, Enum first, Enum last) {
    return static_cast<Enum>(readBetween(value, static_cast<int>(first), static_cast<int>(last)));
}

/// The id of a row of `table`.
template <class Row, int First>
int readReference(const JsonReader& value, const Table<Row, First>& table) {
    const int id = value.integer();
    if (!table.contains(id)) value.fail("refers to row " + std::to_string(id) + ", which does not exist");
    return id;
}

/// Fails when the row states an "id" other than its place in the table.
void checkRowId(const JsonReader& row, int id);

/// Every element of a list that is not empty, through `readRow`.
template <int First = 1, class ReadRow>
auto readTable(const JsonReader& list, ReadRow readRow) {
    requireRowsAtLeast(list, 1);
    int id = First;
    return Table<std::invoke_result_t<ReadRow, const JsonReader&>, First>{list.map([&](const JsonReader& row) {
        checkRowId(row, id++);
        return readRow(row);
    })};
}

/// A table of exactly `count` rows.
template <int First = 1, class ReadRow>
auto readTable(const JsonReader& list, int count, ReadRow readRow) {
    requireRows(list, count);
    return readTable<First>(list, readRow);
}

/// Fails at the first row whose `field` is not above that of the row before.
void requireRising(const JsonReader& list, std::string_view field);

}  // namespace palace
