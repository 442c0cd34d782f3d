/*
 * Builds the seeded generator, a 64-bit Mersenne Twister. The salt is kept beside the engine and
 * mixed into each new seed.
 */
#include "base/random.h"

#include <random>

namespace palace {

namespace {

class SeededRandom final : public Random {
public:
    // `salt_` must be declared before `engine_`, which reads it. A salt of 0 leaves seeds
    // unchanged.
    SeededRandom(std::uint64_t value, std::uint64_t salt) : salt_(salt * goldenRatio), engine_(value ^ salt_) {}

    void seed(std::uint64_t value) override { engine_.seed(value ^ salt_); }
    int between(int low, int high) override {
        // An empty or single-value range uses up no draw.
        return high <= low ? low : std::uniform_int_distribution{low, high}(engine_);
    }
    // Keeps 53 bits, a double's precision, so the largest result stays below 1.
    double fraction() override { return static_cast<double>(engine_() >> 11) * 0x1p-53; }

private:
    /// Spreads a small salt over all 64 bits.
    static constexpr std::uint64_t goldenRatio = 0x9E3779B97F4A7C15;

    std::uint64_t salt_;
    std::mt19937_64 engine_;
};

}  // namespace

std::unique_ptr<Random> makeRandom(std::uint64_t seed, std::uint64_t salt) {
    return std::make_unique<SeededRandom>(seed, salt);
}

}  // namespace palace
