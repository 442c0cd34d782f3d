/*
 * Turns a recipe into a levelled stereo mix. Each track gets a player that places its notes in the
 * shared mix, which grows as needed, and the reverb then works on the sum. A loop folds its tail
 * back over its start before its level is measured, since the folding changes that level. A
 * one-off sound is levelled first and trimmed after, because the trim's threshold is meant for the
 * final level. The random touches come from fixed seeds.
 */
#include "sound/mixdown.h"

#include <algorithm>
#include <tuple>

#include "base/random.h"
#include "sound/reverb.h"

namespace palace::sound {

namespace {

// In decibels below full scale. Music lies under the effects, and the ceiling leaves room for MP3's overshoot.
constexpr double musicLevel = -24;
constexpr double effectLevel = -19;
constexpr double ceiling = -3;
constexpr double silence = -60;

/// Plays one track into the mix.
class Player {
public:
    Player(const Track& track, double tempo, Stereo& mix) : track_(track), beatSeconds_(60 / tempo), mix_(mix) {}

    void play(int firstBeat) {
        for (const Note& note : track_.phrase.notes) {
            const double start = (firstBeat + note.start) * beatSeconds_;
            const double seconds = note.length * beatSeconds_;
            if (note.ornament == Ornament::Tremolo) {
                roll(note, start, seconds);
            } else {
                strike(toneOf(note, seconds), start, note.strength);
            }
        }
    }

private:
    /// Quick, light strokes for the length of the note.
    void roll(const Note& note, double start, double seconds) {
        constexpr double strokesASecond = 12;
        constexpr double lightness = 0.45;
        const double strokes = std::ceil(seconds * strokesASecond);
        const Samples& tone = toneOf(note, seconds / strokes);
        for (double stroke = 0; stroke < strokes; ++stroke) {
            strike(tone, start + seconds * stroke / strokes, note.strength * (stroke == 0 ? 1 : lightness));
        }
    }

    const Samples& toneOf(const Note& note, double seconds) {
        // Repeated notes reuse one synthesised tone. The length is keyed in samples, so that tiny
        // differences in the seconds seldom split the cache. References into a map stay valid as
        // more tones go in.
        const auto [entry, isNew] = tones_.try_emplace({note.semitones, samplesIn(seconds), note.ornament});
        if (isNew) {
            entry->second = synthesise(track_.instrument, {.frequency = track_.rootFrequency * ratioOf(note.semitones),
                                                           .seconds = seconds,
                                                           .slides = note.ornament == Ornament::Slide,
                                                           .seed = tones_.size()});
        }
        return entry->second;
    }

    /// No hand plays two notes alike: each comes a touch late, and a touch softer.
    void strike(const Samples& tone, double start, double strength) {
        constexpr double mostLate = 0.006;
        constexpr double mostSofter = -2.5;
        const std::size_t offset = samplesIn(start + mostLate * hand_->fraction());
        const double gain = strength * gainOf(track_.decibels + mostSofter * hand_->fraction());
        // Pans of -1, 0 and 1 become 0, 45 and 90 degrees. The squares of cosine and sine sum to
        // 1, so a tone keeps its power wherever it is placed.
        const double angle = (track_.pan + 1) * fullTurn / 8;
        auto& [left, right] = mix_;
        add(left, tone, offset, static_cast<float>(gain * std::cos(angle)));
        add(right, tone, offset, static_cast<float>(gain * std::sin(angle)));
    }

    static void add(Samples& channel, const Samples& tone, std::size_t offset, float gain) {
        // This can grow the channel, with silence, but not shorten it. Both channels get the same
        // offset and tone, which keeps them one length.
        channel.resize(std::max(channel.size(), offset + tone.size()));
        for (std::size_t i = 0; i < tone.size(); ++i) channel[offset + i] += gain * tone[i];
    }

    const Track& track_;
    double beatSeconds_;
    Stereo& mix_;
    // Its seed comes from `track_`, which must stay declared before it. It runs on through the
    // passes, so repeats of a phrase are struck differently.
    std::unique_ptr<Random> hand_ = makeRandom(track_.phrase.notes.size());
    std::map<std::tuple<int, std::size_t, Ornament>, Samples> tones_;
};

/// What rings on past the end is heard over the start, so the loop has no seam.
void wrapAround(Stereo& mix, std::size_t length) {
    for (Samples& channel : mix) {
        // The remainder lets a tail longer than the loop wrap more than once: with a length of
        // 100, sample 250 lands on 50.
        for (std::size_t i = length; i < channel.size(); ++i) channel[i % length] += channel[i];
        channel.resize(length);
    }
}

/// The root mean square of the loudest stretch of `window` samples.
double loudness(const Stereo& mix, std::size_t window) {
    const auto& [left, right] = mix;
    const auto power = [&](std::size_t i) { return (left[i] * left[i] + right[i] * right[i]) / 2; };
    double sum = 0;
    double loudest = 0;
    for (std::size_t i = 0; i < left.size(); ++i) {
        // The window slides by adding the newest sample's power and dropping the one that leaves.
        // A sound shorter than the window is still averaged over the whole window, so it counts as
        // quieter.
        sum += power(i) - (i >= window ? power(i - window) : 0);
        loudest = std::max(loudest, sum);
    }
    return std::sqrt(loudest / static_cast<double>(window));
}

double peak(const Stereo& mix) {
    float highest = 0;
    for (const Samples& channel : mix) {
        for (const float sample : channel) highest = std::max(highest, std::abs(sample));
    }
    return highest;
}

void level(Stereo& mix, double decibels, std::size_t window) {
    // The smaller gain wins. For a mix at -30 dB with a peak of 0.5, a target of -24 asks for 2.0,
    // but the ceiling allows about 1.42.
    const auto gain =
        static_cast<float>(std::min(gainOf(decibels) / loudness(mix, window), gainOf(ceiling) / peak(mix)));
    for (Samples& channel : mix) {
        for (float& sample : channel) sample *= gain;
    }
}

void trimSilence(Stereo& mix) {
    auto& [left, right] = mix;
    const double quiet = gainOf(silence);
    while (!left.empty() && std::max(std::abs(left.back()), std::abs(right.back())) < quiet) {
        left.pop_back();
        right.pop_back();
    }
}

}  // namespace

Stereo mixDown(const Recipe& recipe) {
    Stereo mix;
    for (const Track& track : recipe.tracks) {
        Player player{track, recipe.tempo, mix};
        // A 4-beat phrase in a 16-beat loop plays four times, from beats 0, 4, 8 and 12. The
        // recipe reader has checked that the division is even.
        const int passes = recipe.loops ? recipe.beats() / track.phrase.beats : 1;
        for (int pass = 0; pass < passes; ++pass) player.play(pass * track.phrase.beats);
    }
    addReverb(mix, recipe.reverb);

    if (recipe.loops) {
        const std::size_t length = samplesIn(recipe.beats() * 60 / recipe.tempo);
        wrapAround(mix, length);
        level(mix, musicLevel + recipe.decibels, length);
    } else {
        // The ear judges a short sound by its loudest moment.
        constexpr double moment = 0.3;
        level(mix, effectLevel + recipe.decibels, samplesIn(moment));
        trimSilence(mix);
    }
    return mix;
}

}  // namespace palace::sound
