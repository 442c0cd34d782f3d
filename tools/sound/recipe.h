#pragma once

#include <map>
#include <string>
#include <vector>

#include "base/json_reader.h"
#include "sound/instrument.h"
#include "sound/notation.h"

namespace palace::sound {

struct Track {
    Instrument instrument;
    Phrase phrase;
    double rootFrequency = 0;  ///< of its note 1
    double decibels = 0;
    double pan = 0;  ///< from -1, left, to 1
};

/// One file of the pack.
struct Recipe {
    std::string path;
    double tempo = 0;    ///< beats a minute
    bool loops = false;  ///< its shorter tracks repeat, and its end rings on into its start
    double reverb = 0;
    double decibels = 0;  ///< against the common loudness
    std::vector<Track> tracks;

    /// The length of its longest track.
    [[nodiscard]] int beats() const;
};

using Instruments = std::map<std::string, Instrument>;

// Both throw `JsonError`, which names the file, the row and the reason.
Instruments readInstruments(const JsonReader& file);
/// A row with `motifs` gives a numbered recipe for each.
std::vector<Recipe> readRecipes(const JsonReader& file, const Instruments& instruments);

}  // namespace palace::sound
