/*
 * Reads the effects from JSON into a map keyed by effect number. Rows are checked as they are
 * read, so the tables returned hold at least one effect, and each has a grid of at least one cell
 * and a frame to play.
 */
#include "rules/effects/effect_tables.h"

#include "base/json_reader.h"

namespace palace {

namespace {

std::array<double, 2> readPair(const JsonReader& pair) {
    return {pair.at(0).number(), pair.at(1).number()};
}

EffectRow readEffect(const JsonReader& row) {
    // The grid fields have defaults, so a row that omits them describes a single cell.
    EffectRow effect{.imgName = row.text("imgName"),
                     .offset = readPair(row["offset"]),
                     .scale = readPair(row["scale"]),
                     .width = row.numberOr("width", 0),
                     .height = row.numberOr("height", 0),
                     .rows = row.integerOr("rows", 1),
                     .cols = row.integerOr("cols", 1),
                     .numFrames = row.integerOr("numFrames", 1),
                     .frames = row["frames"].integers(),
                     .time = Millis{row.number("time")},
                     .loop = row.integer("loop"),
                     .sound = row.textOr("sound", "")};
    if (effect.rows < 1 || effect.cols < 1 || effect.frames.empty()) row.fail("an effect needs a cell and a frame");
    return effect;
}

}  // namespace

EffectTables readEffectTables(const JsonReader& file) {
    EffectTables tables;
    for (const JsonReader& row : file["effects"].elements()) {
        // Emplacing does not overwrite: if two rows carry number 7, the second is reported instead
        // of replacing the first.
        if (!tables.effects.emplace(row.integer("number"), readEffect(row)).second) row.fail("its number is taken");
    }
    if (tables.effects.empty()) file["effects"].fail("there is no effect");
    return tables;
}

}  // namespace palace
