#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "sound/samples.h"

namespace palace::sound {

/// One sine wave of a tone.
struct Partial {
    double ratio = 1;  ///< to the note's frequency
    double gain = 1;
    double decay = 0;  ///< the seconds in which it falls to a third; 0 sustains
};

/// Filtered noise: a breath, a plectrum, a drum's skin, a flame.
struct NoiseBand {
    double from = 1;  ///< the band's centre as the note starts, as a ratio to its frequency
    double to = 1;    ///< and as it ends
    double narrowness = 1;
    double gain = 1;
    double decay = 0;
    double grains = 0;  ///< so many crackles a second, in place of a steady hiss
};

/// The pitch starts this far from the note, and settles on it.
struct Bend {
    double semitones = 0;
    double time = 0.06;
};

struct Vibrato {
    double semitones = 0;
    double rate = 5;
};

/// Strings, winds, bells, drums and effects are all this one model. Times are in seconds.
struct Instrument {
    std::optional<double> pitch;  ///< the hertz of its note 1, when it does not follow the key
    std::vector<Partial> partials;
    std::vector<NoiseBand> noise;
    double attack = 0.002;
    double release = 0.1;  ///< how long it sounds on after the note's end
    Bend bend;
    Vibrato vibrato;
};

struct Tone {
    double frequency = 440;
    double seconds = 1;
    bool slides = false;  ///< it is reached from a whole tone below
    std::uint64_t seed = 0;
};

/// One note, from silence to silence.
Samples synthesise(const Instrument& instrument, const Tone& tone);

}  // namespace palace::sound
