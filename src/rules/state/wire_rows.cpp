/*
 * Turns positional JSON rows into gems, gem effects and enchantment records. A `RowReader` steps
 * through the cells, and braces evaluate their initialisers from left to right, so the order of
 * the fields is the order of the cells. Moving or dropping one initialiser would shift the cells
 * after it.
 */
#include "rules/state/wire_rows.h"

#include "base/row_reader.h"

namespace palace {

GemEffect readGemEffect(const JsonReader& json) {
    RowReader row{json};
    return {.kind = row.integer(), .value = row.number()};
}

// The first cell becomes the map key and must be above 0, or `readKey` fails. The last two cells
// may be missing: the gem then has no wearer and 0 open slots.
std::pair<GemKey, Gem> readGemRow(const JsonReader& json) {
    RowReader row{json};
    return {readKey<GemKey>(row.next()), Gem{
                                             .id = row.integer(),
                                             .kind = row.integer(),
                                             .name = row.text(),
                                             .imgId = row.integer(),
                                             .level = row.integer(),
                                             .majorAtt = row.next().map(readGemEffect),
                                             .additiveAtt = row.next().map(readGemEffect),
                                             .wearer = readSlot<MinisterKey>(row.nextIfAny()),
                                             .openSlots = row.integerOr(0),
                                         }};
}

Sagecraft readSagecraft(const JsonReader& json) {
    // A record may stop anywhere: one without an extra bonus ends after its percentage.
    if (json.size() == 0) return {};
    RowReader row{json};
    // Holds the reader by reference, so that it takes the next cell of the same row. [3, 10] gives
    // level 3 and percent 10, and leaves the other fields at 0.
    const auto numberOrZero = [&row] {
        const auto value = row.nextIfAny();
        return value ? value->number() : 0;
    };
    return {
        .level = row.integerOr(0),
        .percent = numberOrZero(),
        .extraKind = row.integerOr(0),
        .valueKind = row.integerOr(0),
        .extraValue = numberOrZero(),
    };
}

}  // namespace palace
