/*
 * Builds instruments and recipes from JSON rows, and checks them so that synthesis and mixing can
 * divide by tempo, attack, release and bend time without tests of their own. Instruments have to
 * be read first, because tracks look theirs up by name and keep a copy. Phrases and key names go
 * through the notation parsers, whose complaints are passed on with their place in the JSON. A row
 * with motifs is read once per motif, which supplies the notes for tracks that have none.
 */
#include "sound/recipe.h"

#include <algorithm>

#include <fmt/format.h>

#include "base/string_util.h"

namespace palace::sound {

namespace {

// An `absent` of 0 makes the key compulsory, since the fallback itself then fails the test.
double positiveOr(const JsonReader& row, std::string_view key, double absent) {
    const double value = row.numberOr(key, absent);
    if (value <= 0) row.fail(fmt::format("\"{}\" must be above 0", key));
    return value;
}

/// Gives a parser's complaint the place of the text that it is about.
template <class Parse>
auto parseAt(const JsonReader& place, std::string_view text, Parse parse) {
    try {
        return parse(text);
    } catch (const std::invalid_argument& error) {
        // This has to throw, as no value is returned after it.
        place.fail(error.what());
    }
}

Partial readPartial(const JsonReader& row) {
    return {.ratio = row.at(0).number(), .gain = row.at(1).number(), .decay = row.at(2).number()};
}

/// A plucked string. The place of the pluck weakens the harmonics that have a node near it, and the higher ones die
/// sooner.
std::vector<Partial> readString(const JsonReader& row) {
    constexpr double stiffness = 0.00008;
    std::vector<Partial> partials;
    for (double n = 1; n <= row.number("harmonics"); ++n) {
        // Stiffness sharpens the upper harmonics: the tenth is at about 10.04 times the note, not
        // 10. Plucked at 0.5, the even ones all but vanish, since the sine is 0 there. With a
        // damping of 1, the fourth dies four times as fast as the first.
        partials.push_back({
            .ratio = n * std::sqrt(1 + stiffness * (n * n - 1)),
            .gain = std::sin(std::numbers::pi * n * row.number("pluckedAt")) / std::pow(n, row.number("mellowness")),
            .decay = row.number("decay") / std::pow(n, row.number("damping")),
        });
    }
    return partials;
}

NoiseBand readNoiseBand(const JsonReader& row) {
    // With no `to`, the band stays at `from`. Both must be above 0, since the sweep takes a power
    // of their ratio.
    const double from = positiveOr(row, "from", 1);
    return {.from = from,
            .to = positiveOr(row, "to", from),
            .narrowness = positiveOr(row, "narrowness", 1),
            .gain = row.number("gain"),
            .decay = row.numberOr("decay", 0),
            .grains = row.numberOr("grains", 0)};
}

Instrument readInstrument(const JsonReader& row) {
    Instrument made;
    if (row.has("pitch")) made.pitch = positiveOr(row, "pitch", 0);
    // This replaces the list, so it has to come before the loop that appends single partials. An
    // instrument may have both.
    if (const auto string = row.find("string")) made.partials = readString(*string);
    for (const JsonReader& partial : row.elementsOr("partials")) made.partials.push_back(readPartial(partial));
    for (const JsonReader& band : row.elementsOr("noise")) made.noise.push_back(readNoiseBand(band));
    if (made.partials.empty() && made.noise.empty()) row.fail("it makes no sound");
    made.attack = positiveOr(row, "attack", made.attack);
    made.release = positiveOr(row, "release", made.release);
    if (const auto bend = row.find("bend")) made.bend = {bend->number("semitones"), positiveOr(*bend, "time", 0)};
    if (const auto vibrato = row.find("vibrato"))
        made.vibrato = {vibrato->number("semitones"), vibrato->number("rate")};
    return made;
}

/// One line of bars, or a list of lines.
Phrase readPhrase(const JsonReader& notes) {
    // Joining with a bar sign makes one phrase of the lines, so the bars must match in beats
    // across them all.
    return parseAt(notes, notes.isList() ? fmt::to_string(fmt::join(notes.texts(), " | ")) : notes.text(), parsePhrase);
}

// An instrument with its own pitch ignores the key, though `octave` still applies: -1 halves the
// frequency.
Track readTrack(const JsonReader& row, const JsonReader& notes, double key, const Instruments& instruments) {
    const auto named = instruments.find(row.text("instrument"));
    if (named == instruments.end()) row["instrument"].fail("there is no such instrument");
    return {.instrument = named->second,
            .phrase = readPhrase(notes),
            .rootFrequency = named->second.pitch.value_or(key) * std::exp2(row.numberOr("octave", 0)),
            .decibels = row.numberOr("dB", 0),
            .pan = std::clamp(row.numberOr("pan", 0), -1.0, 1.0)};
}

Recipe readRecipe(const JsonReader& row, const std::optional<JsonReader>& motif, const Instruments& instruments) {
    Recipe recipe{.path = row.text("path"),
                  .tempo = positiveOr(row, "tempo", 0),
                  .loops = row.booleanOr("loop", false),
                  .reverb = row.numberOr("reverb", 0),
                  .decibels = row.numberOr("dB", 0)};
    if (!recipe.path.ends_with(".wav") && !recipe.path.ends_with(".mp3")) row["path"].fail("expected .wav or .mp3");

    const double key = parseAt(row, row.textOr("key", "D4"), frequencyOf);
    for (const JsonReader& track : row["tracks"].elements()) {
        const JsonReader notes = motif && !track.has("notes") ? *motif : track["notes"];
        recipe.tracks.push_back(readTrack(track, notes, key, instruments));
    }
    if (recipe.tracks.empty()) row.fail("it has no tracks");

    // A track's beats cannot be 0 here, as a phrase without notes is refused. Tracks of 16 and 6
    // beats fail, with 4 left over.
    const auto repeatsEvenly = [&](const Track& track) { return recipe.beats() % track.phrase.beats == 0; };
    if (recipe.loops && !std::ranges::all_of(recipe.tracks, repeatsEvenly)) {
        row.fail(fmt::format("every track of a loop must go evenly into its {} beats", recipe.beats()));
    }
    return recipe;
}

}  // namespace

int Recipe::beats() const {
    int longest = 0;
    for (const Track& track : tracks) longest = std::max(longest, track.phrase.beats);
    return longest;
}

Instruments readInstruments(const JsonReader& file) {
    Instruments instruments;
    for (const auto& [name, row] : file.fields()) instruments.emplace(name, readInstrument(row));
    return instruments;
}

std::vector<Recipe> readRecipes(const JsonReader& file, const Instruments& instruments) {
    std::vector<Recipe> recipes;
    for (const JsonReader& row : file.elements()) {
        if (!row.has("motifs")) recipes.push_back(readRecipe(row, {}, instruments));
        // With `first` at 3, two motifs put 3 and 4 in their paths. An empty list of motifs gives
        // no recipe at all.
        int number = row.integerOr("first", 1);
        for (const JsonReader& motif : row.elementsOr("motifs")) {
            Recipe& recipe = recipes.emplace_back(readRecipe(row, motif, instruments));
            recipe.path = replaceAll(recipe.path, "{}", std::to_string(number++));
        }
    }
    return recipes;
}

}  // namespace palace::sound
