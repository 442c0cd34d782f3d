#pragma once

#include <string_view>
#include <vector>

namespace palace::sound {

enum class Ornament { None, Slide, Tremolo };

struct Note {
    double start = 0;  ///< in beats, as is `length`
    double length = 0;
    int semitones = 0;  ///< above the key note
    double strength = 1;
    Ornament ornament = Ornament::None;

    bool operator==(const Note&) const = default;
};

struct Phrase {
    std::vector<Note> notes;
    int beats = 0;
};

/// Reads the numbered notation of docs/sound.md. Throws `std::invalid_argument` with the reason.
Phrase parsePhrase(std::string_view text);

/// The frequency of a note name such as "D4" or "Bb3". Throws `std::invalid_argument`.
double frequencyOf(std::string_view name);

}  // namespace palace::sound
