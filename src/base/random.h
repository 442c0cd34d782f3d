#pragma once

#include <cstdint>
#include <memory>

namespace palace {

/// The source of every game draw. Tests implement it to script their rolls.
class Random {
public:
    virtual ~Random() = default;

    virtual void seed(std::uint64_t value) = 0;
    /// A whole number from `low` to `high`, both included; `low` when the range is empty.
    virtual int between(int low, int high) = 0;
    /// A fraction from 0 up to, but not including, 1.
    virtual double fraction() = 0;

    /// A whole number from 1 to `sides`.
    int roll(int sides) { return between(1, sides); }

    /// One element of a list that is not empty.
    template <class List>
    const auto& pick(const List& list) {
        return list[static_cast<std::size_t>(between(0, static_cast<int>(list.size()) - 1))];
    }
};

/// A generator whose draws follow from its seed alone.
/// `salt` is mixed into every seed, so that two runs which reseed from one clock can still differ.
std::unique_ptr<Random> makeRandom(std::uint64_t seed, std::uint64_t salt = 0);

}  // namespace palace
