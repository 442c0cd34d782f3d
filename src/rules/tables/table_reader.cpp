/*
 * Turns JSON values into checked numbers, texts and lists for the table loaders. The number
 * readers pass a raw value through a shared lower bound or range, and the list readers check the
 * length before they hand out elements. A value is returned right after its check, so the code
 * relies on fail not returning.
 */
#include "rules/tables/table_reader.h"

#include <fmt/format.h>

#include "rules/tables/minister_rows.h"

namespace palace {
namespace {

// Number is deduced from both arguments, so the bound has to have the value's own type: readNumber
// passes 0.0, and the Amount readers name the type.
template <class Number>
Number atLeast(const JsonReader& value, Number number, Number least) {
    if (number < least) value.fail(fmt::format("expected at least {}", least));
    return number;
}

}  // namespace

JsonReader TableFiles::open(std::string_view name) const {
    return JsonReader::load(folder_ / fmt::format("{}.json", name));
}

int readBetween(const JsonReader& value, int least, int most) {
    const int number = value.integer();
    if (number < least || number > most) value.fail(fmt::format("expected {} to {}", least, most));
    return number;
}

int readCount(const JsonReader& value) {
    return atLeast(value, value.integer(), 0);
}

int readPositive(const JsonReader& value) {
    return atLeast(value, value.integer(), 1);
}

Amount readAmount(const JsonReader& value) {
    return atLeast<Amount>(value, value.amount(), 0);
}

Amount readDivisor(const JsonReader& value) {
    return atLeast<Amount>(value, value.amount(), 1);
}

double readNumber(const JsonReader& value) {
    return atLeast(value, value.number(), 0.0);
}

// The lower bound of 0 comes from readNumber. Fractions are kept: 100 passes and 100.5 fails.
double readPercent(const JsonReader& value) {
    const double percent = readNumber(value);
    if (percent > 100) value.fail("expected at most 100");
    return percent;
}

int readStar(const JsonReader& value) {
    return readBetween(value, 1, highestStar);
}

std::string readText(const JsonReader& value) {
    if (!value.isText() || value.text().empty()) value.fail("expected a text that is not empty");
    return value.text();
}

std::string readCardName(const JsonReader& value) {
    std::string name = readText(value);
    // The search is for either character, not for the sequence "x+", and only for a lower-case x.
    if (name.find_first_of("x+") != std::string::npos) value.fail(R"(a card's name may hold neither "x" nor "+")");
    return name;
}

Lines readLines(const JsonReader& list) {
    requireRowsAtLeast(list, 1);
    return list.map(readText);
}

Attributes readAttributes(const JsonReader& list) {
    Attributes attributes;
    // The transform does not check where it writes, so the exact count demanded by readTuple is
    // what bounds it.
    std::ranges::transform(readTuple(list, allAttributes.size()), attributes.values.begin(), readNumber);
    return attributes;
}

std::vector<JsonReader> readTuple(const JsonReader& list, int count) {
    requireRows(list, count);
    return list.elements();
}

void requireRows(const JsonReader& list, int count) {
    if (std::cmp_not_equal(list.size(), count)) list.fail(fmt::format("expected {} entries", count));
}

void requireRowsAtLeast(const JsonReader& list, int count) {
    if (std::cmp_less(list.size(), count)) list.fail(fmt::format("expected at least {} entries", count));
}

// The id is optional, and a row that is not a record has none to check. In a table from 1, a third
// row with id 4 fails, as 3 is expected.
void checkRowId(const JsonReader& row, int id) {
    if (row.isRecord() && row.integerOr("id", id) != id) {
        row["id"].fail(fmt::format("expected {}: ids run without gaps", id));
    }
}

void requireRising(const JsonReader& list, std::string_view field) {
    // Starts at the second row, so an empty list or a single row passes. Equal neighbours such as
    // 5 and 5 fail.
    for (std::size_t i = 1; i < list.size(); ++i) {
        const JsonReader value = list.at(i)[field];
        if (value.number() <= list.at(i - 1).number(field)) value.fail("expected more than in the row before");
    }
}

}  // namespace palace
