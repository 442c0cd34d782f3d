#pragma once

#include <array>
#include <cmath>
#include <cstddef>
#include <numbers>
#include <vector>

namespace palace::sound {

constexpr int sampleRate = 44'100;
constexpr double fullTurn = 2 * std::numbers::pi;

/// One channel; full scale is from -1 to 1.
using Samples = std::vector<float>;
/// Left and right, of one length.
using Stereo = std::array<Samples, 2>;

inline std::size_t samplesIn(double seconds) {
    return static_cast<std::size_t>(std::lround(seconds * sampleRate));
}

inline double gainOf(double decibels) {
    return std::pow(10.0, decibels / 20);
}

inline double ratioOf(double semitones) {
    return std::exp2(semitones / 12);
}

}  // namespace palace::sound
