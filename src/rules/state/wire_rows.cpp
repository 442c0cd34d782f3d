#include "rules/state/wire_rows.h"

#include "base/row_reader.h"

namespace palace {
namespace {

GemEffect readGemEffect(const JsonReader& json) {
    RowReader row{json};
    return {.kind = row.integer(), .value = row.number()};
}

}  // namespace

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
    if (json.size() == 0) return {};
    RowReader row{json};
    return {
        .level = row.integer(),
        .percent = row.number(),
        .extraKind = row.integer(),
        .valueKind = row.integer(),
        .extraValue = row.number(),
    };
}

}  // namespace palace
