/*
 * Reads music text into notes timed in beats, and note names into hertz. A phrase is split into
 * bars at '|' and bars into words at spaces, and each word is one beat, shared equally among the
 * signs in it that take time. Notes are added as their signs are met, so a hold or a mark acts on
 * the last one added, even one from the beat before.
 */
#include "sound/notation.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "base/string_util.h"
#include "sound/samples.h"

namespace palace::sound {

namespace {

constexpr int octave = 12;
constexpr double softStrength = 0.5;

/// Each character's place is its number of semitones.
constexpr std::string_view degrees = "1 2 3  5 6";
constexpr std::string_view letters = "C D EF G A B";

bool takesTime(char sign) {
    return sign == '-' || sign == '0' || degrees.find(sign) != std::string_view::npos;
}

// Marks add up: two dots leave a strength of 0.25, and two quotes raise the note by 24 semitones.
// Of several ornaments, the last one stays.
void applyMark(Note& note, char mark) {
    switch (mark) {
        case '\'': note.semitones += octave; break;
        case ',': note.semitones -= octave; break;
        case '.': note.strength *= softStrength; break;
        case '/': note.ornament = Ornament::Slide; break;
        case '*': note.ornament = Ornament::Tremolo; break;
        default: throw std::invalid_argument(fmt::format("'{}' is neither a note of the scale nor a mark", mark));
    }
}

class PhraseReader {
public:
    Phrase read(std::string_view text) {
        int barLength = 0;
        for (const std::string_view bar : split(text, '|')) {
            const int beats = readBar(bar);
            // The first bar with beats sets the length for the rest, so an empty bar after it is
            // refused.
            if (barLength == 0) barLength = beats;
            if (beats != barLength) {
                throw std::invalid_argument(fmt::format("\"{}\" has {} beats, not {}", trim(bar), beats, barLength));
            }
        }
        if (phrase_.notes.empty()) throw std::invalid_argument("there are no notes");
        return phrase_;
    }

private:
    int readBar(std::string_view bar) {
        const int first = phrase_.beats;
        for (const std::string_view word : split(bar, ' ')) {
            if (!word.empty()) readBeat(word);
        }
        return phrase_.beats - first;
    }

    void readBeat(std::string_view word) {
        if (!takesTime(word.front())) throw std::invalid_argument(fmt::format("\"{}\" starts with no note", word));
        // The first sign takes time, so the count is at least 1. In "5-6" each share is a third:
        // if the beat starts at 2, the 5 lasts two thirds and the 6 starts at about 2.67.
        const double share = 1.0 / static_cast<double>(std::ranges::count_if(word, takesTime));
        double time = phrase_.beats++;
        for (const char sign : word) {
            readSign(sign, time, share);
            if (takesTime(sign)) time += share;
        }
    }

    void readSign(char sign, double time, double share) {
        if (const std::size_t semitones = degrees.find(sign); semitones != std::string_view::npos) {
            phrase_.notes.push_back({.start = time, .length = share, .semitones = static_cast<int>(semitones)});
            isResting_ = false;
        } else if (sign == '0') {
            isResting_ = true;
        } else if (sign == '-') {
            if (!isResting_) phrase_.notes.back().length += share;
        } else if (isResting_) {
            throw std::invalid_argument(fmt::format("'{}' follows no note", sign));
        } else {
            applyMark(phrase_.notes.back(), sign);
        }
    }

    Phrase phrase_;
    // Starts true, so a hold before the first note is silence and a mark there is refused. That
    // also keeps `notes.back()` from being called on an empty list.
    bool isResting_ = true;
};

}  // namespace

Phrase parsePhrase(std::string_view text) {
    return PhraseReader{}.read(text);
}

double frequencyOf(std::string_view name) {
    constexpr double middleC = 261.6256;
    constexpr int middleOctave = 4;
    const bool isFlat = name.size() == 3 && name[1] == 'b';
    const bool isNamed = (name.size() == 2 || isFlat) && name.front() >= 'A' && name.front() <= 'G';
    const auto number = isNamed ? parseInteger(name.substr(name.size() - 1)) : std::nullopt;
    if (!number) throw std::invalid_argument(fmt::format("\"{}\" is no note name", name));
    const int semitones = static_cast<int>(letters.find(name.front())) - (isFlat ? 1 : 0);
    // Bb3 is 11 - 1 - 12 = -2 semitones from middle C, about 233.1 Hz.
    return middleC * ratioOf(semitones + octave * static_cast<int>(*number - middleOctave));
}

}  // namespace palace::sound
