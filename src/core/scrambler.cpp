/*
 * Writes a text as a run of decimal digits and reads it back. The digits are a chain of fields,
 * each led by its own length: first the two random offsets, then one field per byte, so the reader
 * needs no key besides the digits. The second pair of functions wraps the first and only shuffles
 * the digits.
 */
#include "core/scrambler.h"

#include <algorithm>
#include <array>
#include <limits>
#include <vector>

#include "base/random.h"
#include "base/string_util.h"

namespace palace::security {
namespace {

constexpr int lowestOffset = 10;
constexpr int highestOffset = 999;
constexpr std::size_t offsetFields = 2;

/// A byte is written as `byte * multiplier + offset`.
struct Transform {
    std::int64_t multiplier;
    std::int64_t offset;
};

// The three transforms take turns by byte position, so byte 3 is treated like byte 0 again. Both
// directions must count from the first byte of the text.
Transform transformAt(std::size_t position, std::int64_t first, std::int64_t second) {
    const std::array<Transform, 3> cycle{{{3, first}, {5, second}, {7, first + second}}};
    return cycle[position % cycle.size()];
}

/// The number's length as one digit, then the number.
std::string field(std::int64_t value) {
    // 205 becomes "3205". The largest value written here is 255 * 7 + 999 + 999 = 3783, so one
    // digit is enough for the length.
    const std::string digits = std::to_string(value);
    return std::to_string(digits.size()) + digits;
}

/// None when the text is not made of fields.
std::vector<std::int64_t> splitFields(std::string_view digits) {
    std::vector<std::int64_t> fields;
    while (digits.size() > 1) {
        if (digits.front() < '1' || digits.front() > '9') return {};
        const auto length = static_cast<std::size_t>(digits.front() - '0');
        const auto value = parseInteger(digits.substr(1, length));
        // `substr` cuts a short tail without complaint, so the length is checked too: "512"
        // promises five digits and has two, and the whole text is refused.
        if (!value || length >= digits.size()) return {};
        fields.push_back(*value);
        digits.remove_prefix(length + 1);
    }
    return fields;
}

// Running this twice restores the text; with an odd length the last character stays put.
void swapNeighbours(std::string& text) {
    for (std::size_t i = 1; i < text.size(); i += 2) std::swap(text[i - 1], text[i]);
}

}  // namespace

std::string Encrypt(std::string_view text, Random& random, Seconds clock) {
    // This restarts the sequence of the caller's generator, and does so for an empty text too. The
    // same second gives the same offsets.
    random.seed(static_cast<std::uint64_t>(clock));
    const int first = random.between(lowestOffset, highestOffset);
    const int second = random.between(lowestOffset, highestOffset);
    if (text.empty()) return {};

    // With offsets 10 and 20, "A" (65) gives 65 * 3 + 10 = 205, and the result is "210" + "220" +
    // "3205".
    std::string digits = field(first) + field(second);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto [multiplier, offset] = transformAt(i, first, second);
        digits += field(static_cast<unsigned char>(text[i]) * multiplier + offset);
    }
    return digits;
}

std::string Decrypt(std::string_view digits) {
    const auto fields = splitFields(digits);
    std::string text;
    // With fewer than three fields the loop never runs, so `fields[0]` and `fields[1]` are not
    // touched and the result is empty.
    for (std::size_t i = offsetFields; i < fields.size(); ++i) {
        const auto [multiplier, offset] = transformAt(i - offsetFields, fields[0], fields[1]);
        const std::int64_t scaled = fields[i] - offset;
        const std::int64_t byte = scaled / multiplier;
        // A field must lead back to a whole byte: 205 - 10 = 195 gives 65, but 206 leaves a
        // remainder and voids the whole text.
        if (scaled < 0 || scaled % multiplier != 0 || byte > std::numeric_limits<unsigned char>::max()) return {};
        text += static_cast<char>(byte);
    }
    return text;
}

std::string Encrypt1(std::string_view text, Random& random, Seconds clock) {
    std::string digits = Encrypt(text, random, clock);
    swapNeighbours(digits);
    std::ranges::reverse(digits);
    return digits;
}

// Undoes the steps of `Encrypt1` in the opposite order, the reversal first. With an odd number of
// digits the other order would pair the wrong neighbours.
std::string Decrypt1(std::string_view digits) {
    std::string unshuffled{digits.rbegin(), digits.rend()};
    swapNeighbours(unshuffled);
    return Decrypt(unshuffled);
}

}  // namespace palace::security
