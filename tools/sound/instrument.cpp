/*
 * Builds one note as a single channel of samples by adding sine partials and swept noise into a
 * shared buffer, then fading its two ends. The pitch curve is worked out first, one frequency per
 * block, and the partials step through it. The noise bands follow the note's plain frequency
 * instead, so bend and vibrato leave them alone. The fades multiply whatever the buffer holds, so
 * they have to come after all the adding.
 */
#include "sound/instrument.h"

#include <algorithm>
#include <complex>

#include "base/random.h"

namespace palace::sound {

namespace {

/// Pitches and filters move once a block, which is too often to hear and far cheaper than once a sample.
constexpr std::size_t blockSize = 32;
// Stays well under half the sample rate, above which a partial would fold back as a false lower
// tone and at which the filter's tangent would blow up.
constexpr double highestFrequency = 15'000;
constexpr double inaudible = 1e-4;
constexpr Bend slide{.semitones = -2, .time = 0.07};

double secondsAt(std::size_t sample) {
    return static_cast<double>(sample) / sampleRate;
}

// Returns the factor that, applied once a sample, leaves 1/e, about 0.37, after `decay` seconds.
// Zero gives 1, so the sound holds its level until the fade.
double decayPerSample(double decay) {
    return decay > 0 ? std::exp(-1 / (decay * sampleRate)) : 1;
}

/// The note's frequency in each block.
std::vector<double> pitchCurve(const Instrument& instrument, const Tone& tone, std::size_t length) {
    // A player lets a note speak before shaking it.
    constexpr double vibratoDelay = 0.18;
    constexpr double vibratoRise = 0.4;
    const Bend bend = tone.slides ? slide : instrument.bend;
    std::vector<double> curve;
    for (std::size_t sample = 0; sample < length; sample += blockSize) {
        const double time = secondsAt(sample);
        const double depth = instrument.vibrato.semitones * std::clamp((time - vibratoDelay) / vibratoRise, 0.0, 1.0);
        const double shake = depth * std::sin(fullTurn * instrument.vibrato.rate * time);
        // Bend and vibrato add up in semitones before they become a ratio. A slide of -2 is still
        // about 0.74 semitones low after 0.07 s.
        curve.push_back(tone.frequency * ratioOf(bend.semitones * std::exp(-time / bend.time) + shake));
    }
    return curve;
}

/// The sine is the shadow of a point that turns, and spirals inwards as it decays.
void addPartial(Samples& out, const Partial& partial, const std::vector<double>& curve) {
    const double decay = decayPerSample(partial.decay);
    double x = partial.gain;
    double y = 0;
    // The distance of the point from the centre is the level left, so a faded partial stops early
    // whatever its phase.
    for (std::size_t block = 0; block < curve.size() && std::hypot(x, y) > inaudible; ++block) {
        const double frequency = curve[block] * partial.ratio;
        if (frequency > highestFrequency) return;
        const auto turn = std::polar(decay, fullTurn * frequency / sampleRate);
        const std::size_t end = std::min(out.size(), (block + 1) * blockSize);
        for (std::size_t i = block * blockSize; i < end; ++i) {
            out[i] += static_cast<float>(y);
            const double nextX = x * turn.real() - y * turn.imag();
            y = x * turn.imag() + y * turn.real();
            x = nextX;
        }
    }
}

/// A state-variable band-pass filter, which stays stable while it is swept.
class BandPass {
public:
    void tune(double frequency, double narrowness) {
        const double centre = std::min(frequency, highestFrequency);
        step_ = std::tan(std::numbers::pi * centre / sampleRate);
        scale_ = 1 / (1 + step_ * (step_ + 1 / narrowness));
        // White noise comes out equally strong, whatever the band.
        makeUp_ = std::sqrt(1 / (step_ * narrowness));
    }

    // The two states carry over from call to call and through `tune`, so a sweep goes on without
    // starting afresh. `tune` has to come first, since the factors start at 0.
    double pass(double input) {
        const double band = scale_ * (bandState_ + step_ * (input - lowState_));
        bandState_ = 2 * band - bandState_;
        lowState_ += 2 * step_ * band;
        return band * makeUp_;
    }

private:
    double step_ = 0;
    double scale_ = 0;
    double makeUp_ = 0;
    double bandState_ = 0;
    double lowState_ = 0;
};

void addNoise(Samples& out, const NoiseBand& band, double frequency, Random& random) {
    const double decay = decayPerSample(band.decay);
    const double grainDecay = decayPerSample(0.006);
    BandPass filter;
    double gain = band.gain;
    double grain = 1;
    for (std::size_t i = 0; i < out.size() && gain > inaudible; ++i, gain *= decay) {
        if (i % blockSize == 0) {
            const double progress = static_cast<double>(i) / static_cast<double>(out.size());
            // The centre moves by equal ratios in equal times: from 1 to 4, it is at 2 halfway
            // through.
            filter.tune(frequency * band.from * std::pow(band.to / band.from, progress), band.narrowness);
        }
        if (band.grains > 0) {
            const bool cracks = random.fraction() < band.grains / sampleRate;
            grain = cracks ? random.fraction() : std::max(grain * grainDecay, inaudible);
        }
        out[i] += static_cast<float>(gain * filter.pass(grain * (2 * random.fraction() - 1)));
    }
}

// Halfway through the attack the level is 0.5, and halfway through the release 0.25. A note
// shorter than its attack gets both fades at once. Both times are divisors, so neither may be 0.
void shape(Samples& out, const Instrument& instrument, double held) {
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double rise = std::min(secondsAt(i) / instrument.attack, 1.0);
        const double left = std::clamp(1 - (secondsAt(i) - held) / instrument.release, 0.0, 1.0);
        out[i] *= static_cast<float>(rise * rise * (3 - 2 * rise) * left * left);
    }
}

}  // namespace

Samples synthesise(const Instrument& instrument, const Tone& tone) {
    Samples out(samplesIn(tone.seconds + instrument.release));
    const std::vector<double> curve = pitchCurve(instrument, tone, out.size());
    const auto random = makeRandom(tone.seed);
    for (const Partial& partial : instrument.partials) addPartial(out, partial, curve);
    // The bands share one generator and draw from it in turn, so their order is part of the
    // result.
    for (const NoiseBand& band : instrument.noise) addNoise(out, band, tone.frequency, *random);
    shape(out, instrument, tone.seconds);
    return out;
}

}  // namespace palace::sound
