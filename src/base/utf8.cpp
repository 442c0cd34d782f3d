/*
 * Turns UTF-8 bytes into code points and back, and sorts code points into blanks and unseen marks
 * by tables of inclusive ranges. Decoding takes one character at a time off the front of the text;
 * validity, length and prefix are all built on decoding and encoding, so they agree on what one
 * character is.
 */
#include "base/utf8.h"

#include <algorithm>
#include <array>
#include <bit>
#include <utility>

namespace palace::utf8 {

namespace {

/// The first code point that needs 1, 2, 3 and 4 bytes.
constexpr std::array<char32_t, 4> firstOfSize{0, 0x80, 0x800, 0x10000};

// The surrogates, D800 to DFFF, and values above 10FFFF have no UTF-8 form.
bool isScalarValue(char32_t character) {
    return character <= 0x10FFFF && (character < 0xD800 || character > 0xDFFF);
}

// The defaults are the answer to malformed input: one replacement for one byte, so that decoding
// still moves forward.
struct Decoded {
    char32_t character = replacement;
    std::size_t size = 1;
};

// The text must not be empty, since its first byte is read at once.
Decoded decodeFirst(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text.front());
    // The leading one bits give the length: 0xE2 is 11100010, so 3 bytes. A count of 1 is a
    // continuation byte, which cannot lead.
    const auto size = static_cast<std::size_t>(std::countl_one(lead));
    if (size == 0) return {lead, 1};
    if (size == 1 || size > firstOfSize.size() || size > text.size()) return {};

    char32_t character = lead & (0x7FU >> size);
    for (const char next : text.substr(1, size - 1)) {
        if ((next & 0xC0) != 0x80) return {};
        character = character << 6 | (next & 0x3F);
    }
    // Refuses overlong forms: C0 80 yields 0, below the 0x80 at which two bytes begin.
    return character >= firstOfSize[size - 1] && isScalarValue(character) ? Decoded{character, size} : Decoded{};
}

template <std::size_t Size>
bool isIn(const std::array<std::pair<char32_t, char32_t>, Size>& ranges, char32_t character) {
    return std::ranges::any_of(
        ranges, [character](const auto& range) { return range.first <= character && character <= range.second; });
}

constexpr auto blanks = std::to_array<std::pair<char32_t, char32_t>>({
    {0x0020, 0x0020},
    {0x00A0, 0x00A0},
    {0x1680, 0x1680},
    {0x2000, 0x200A},
    {0x202F, 0x202F},
    {0x205F, 0x205F},
    {0x3000, 0x3000},
});

constexpr auto unseenMarks = std::to_array<std::pair<char32_t, char32_t>>({
    {0x0000, 0x001F}, {0x007F, 0x009F},   {0x00AD, 0x00AD},   {0x034F, 0x034F},   {0x061C, 0x061C},
    {0x115F, 0x1160}, {0x17B4, 0x17B5},   {0x180B, 0x180F},   {0x200B, 0x200F},   {0x2028, 0x202E},
    {0x2060, 0x206F}, {0x3164, 0x3164},   {0xFE00, 0xFE0F},   {0xFEFF, 0xFEFF},   {0xFFA0, 0xFFA0},
    {0xFFF0, 0xFFFF}, {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A}, {0xE0000, 0xE0FFF},
});

}  // namespace

bool isBlank(char32_t character) {
    return isIn(blanks, character);
}

bool isUnseenMark(char32_t character) {
    return isIn(unseenMarks, character);
}

std::u32string decode(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) {
        const auto [character, size] = decodeFirst(text);
        characters.push_back(character);
        text.remove_prefix(size);
    }
    return characters;
}

std::string encode(std::u32string_view characters) {
    std::string text;
    for (char32_t character : characters) {
        if (!isScalarValue(character)) character = replacement;
        int trailing = (character >= firstOfSize[1]) + (character >= firstOfSize[2]) + (character >= firstOfSize[3]);
        // For two trailing bytes 0xFF80 >> 2 is 0x3FE0, and the cast to char keeps its low byte
        // E0, the lead of three bytes.
        const unsigned mark = trailing == 0 ? 0 : 0xFF80U >> trailing;
        text.push_back(static_cast<char>(mark | character >> (6 * trailing)));
        while (trailing-- > 0) text.push_back(static_cast<char>(0x80 | (character >> (6 * trailing) & 0x3F)));
    }
    return text;
}

bool isValid(std::string_view text) {
    // A malformed byte comes back as the three bytes of the replacement, so the texts differ,
    // while a genuine U+FFFD survives the round trip.
    return encode(decode(text)) == text;
}

std::size_t length(std::string_view text) {
    return decode(text).size();
}

std::string prefix(std::string_view text, std::size_t count) {
    // A count beyond the end gives the whole text.
    return encode(decode(text).substr(0, count));
}

}  // namespace palace::utf8
