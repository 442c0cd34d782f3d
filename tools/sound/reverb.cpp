#include "sound/reverb.h"

namespace palace::sound {

namespace {

constexpr double echoSeconds = 1.9;
// In samples, and prime, so that their echoes do not pile up on one another.
constexpr std::array<std::size_t, 8> wallDelays{1217, 1381, 1523, 1669, 1811, 1973, 2131, 2293};
constexpr std::array<std::size_t, 3> scatterDelays{557, 347, 211};
/// The right ear hears a slightly larger hall, which makes it wide.
constexpr std::size_t earSpread = 38;
/// Keeps a dying echo out of the denormal range, where arithmetic crawls.
constexpr float floorLevel = 1e-12F;

/// The echoes between one pair of walls, each duller than the last.
void addEchoes(Samples& wet, const Samples& dry, std::size_t delay) {
    constexpr float dullness = 0.4F;
    const auto feedback = static_cast<float>(gainOf(-60 * static_cast<double>(delay) / (echoSeconds * sampleRate)));
    Samples line(delay);
    float dulled = 0;
    for (std::size_t i = 0, at = 0; i < dry.size(); ++i, at = at + 1 == delay ? 0 : at + 1) {
        dulled = line[at] + dullness * (dulled - line[at]);
        wet[i] += dulled;
        line[at] = dry[i] + feedback * dulled + floorLevel;
    }
}

/// An all-pass filter: it smears each echo without colouring it.
void scatter(Samples& wet, std::size_t delay) {
    constexpr float feedback = 0.6F;
    Samples line(delay);
    for (std::size_t i = 0, at = 0; i < wet.size(); ++i, at = at + 1 == delay ? 0 : at + 1) {
        const float stored = wet[i] + feedback * line[at];
        wet[i] = line[at] - feedback * stored;
        line[at] = stored;
    }
}

}  // namespace

void addReverb(Stereo& sound, double amount) {
    if (amount <= 0) return;
    const auto gain = static_cast<float>(2 * amount / wallDelays.size());
    std::size_t spread = 0;
    for (Samples& channel : sound) {
        channel.resize(channel.size() + samplesIn(echoSeconds));
        Samples wet(channel.size());
        for (const std::size_t delay : wallDelays) addEchoes(wet, channel, delay + spread);
        for (const std::size_t delay : scatterDelays) scatter(wet, delay + spread);
        for (std::size_t i = 0; i < channel.size(); ++i) channel[i] += gain * wet[i];
        spread += earSpread;
    }
}

}  // namespace palace::sound
