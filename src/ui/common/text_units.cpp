/*
 * Takes UTF-8 text apart by character, by display width, by pattern and by square brackets. The
 * character functions classify lead and continuation bytes, and `cut` relies on `ustring` so that
 * it never splits a character. The pattern and bracket functions work on single bytes instead.
 */
#include "ui/common/text_units.h"

#include <algorithm>
#include <optional>

#include "base/encoding.h"
#include "base/string_util.h"

namespace palace {

namespace {

bool isAscii(unsigned char byte) {
    return byte < 0x80;
}
bool isContinuation(unsigned char byte) {
    return byte >= 0x80 && byte < 0xC0;
}
// In UTF-8 the bytes C0, C1 and F5 upwards cannot begin a character, hence the gaps in the ranges.
bool startsCharacter(unsigned char byte) {
    return isAscii(byte) || (byte >= 0xC2 && byte <= 0xF4);
}

/// One byte of a pattern; nothing matches any byte.
using PatternByte = std::optional<char>;

std::vector<PatternByte> compilePattern(std::string_view pattern) {
    std::vector<PatternByte> bytes;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        // The byte after the sign is taken as it is, so "%." matches just a dot. A sign at the
        // very end has nothing to escape and stands for itself.
        if (pattern[i] == '%' && i + 1 < pattern.size()) {
            bytes.emplace_back(pattern[++i]);
        } else {
            bytes.push_back(pattern[i] == '.' ? PatternByte{} : PatternByte{pattern[i]});
        }
    }
    return bytes;
}

}  // namespace

int ulen(std::string_view text) {
    // Counts the bytes that are not continuations, so a three-byte character adds 1. The parameter
    // is unsigned because a plain `char` may be negative from 0x80 on.
    return static_cast<int>(std::ranges::count_if(text, [](unsigned char byte) { return byte < 0x80 || byte > 0xC1; }));
}

std::vector<std::string> ustring(std::string_view text) {
    std::vector<std::string> characters;
    for (auto at = text.begin(); at != text.end();) {
        // The lead byte is stepped over first, then its continuations. A stray byte takes the
        // continuations after it along when it is skipped.
        const auto end = std::find_if_not(at + 1, text.end(), isContinuation);
        if (startsCharacter(*at)) characters.emplace_back(at, end);
        at = end;
    }
    return characters;
}

std::vector<std::string> cut(std::string_view text, int units) {
    std::vector<std::string> pieces;
    int room = 0;
    for (const std::string& character : ustring(text)) {
        // The room is checked before a character is added, not against its width. With 3 units,
        // two ASCII characters leave 1, a wide one still joins and leaves -1, and the next
        // character opens a new piece.
        if (room <= 0) {
            pieces.emplace_back();
            room = units;
        }
        pieces.back() += character;
        room -= isAscii(character.front()) ? 1 : 2;
    }
    return pieces;
}

std::vector<std::string> splitAtPattern(std::string_view text, std::string_view pattern) {
    const auto bytes = compilePattern(pattern);
    const auto matches = [](char byte, PatternByte wanted) { return !wanted || byte == *wanted; };
    std::vector<std::string> pieces;
    while (true) {
        const auto match = std::ranges::search(text, bytes, matches);
        // An empty match means that nothing was found or that the pattern itself is empty. Without
        // this exit an empty pattern would loop forever.
        if (match.empty()) break;
        pieces.emplace_back(text.begin(), match.begin());
        text = {match.end(), text.end()};
    }
    pieces.emplace_back(text);
    return pieces;
}

std::vector<std::string> getNumInString(std::string_view text) {
    std::vector<std::string> parts;
    for (std::size_t open = text.find('['); open != std::string_view::npos; open = text.find('[', open + 1)) {
        int depth = 0;
        for (std::size_t at = open; at < text.size(); ++at) {
            // Nested brackets raise the depth, so the part ends at the partner of the opening one:
            // "[a[b]]" gives "a[b]".
            depth += (text[at] == '[') - (text[at] == ']');
            if (depth > 0) continue;
            parts.emplace_back(text.substr(open + 1, at - open - 1));
            // Resuming from the closing bracket keeps inner pairs from being reported again. If no
            // partner is found, `open` stays put and the search goes on at the next opening
            // bracket, so "[a[b]" gives "b".
            open = at;
            break;
        }
    }
    return parts;
}

std::string sbuNumtoString(std::string_view text, const std::map<std::string, std::string>& values) {
    std::string result{text};
    for (const auto& [key, value] : values) result = replaceAll(result, "[" + key + "]", "[" + value + "]");
    return result;
}

bool judge_StrValidity(std::string_view text) {
    return text.find('&') != std::string_view::npos;
}

std::string str2base64(std::string_view text) {
    return base64Encode(text);
}

}  // namespace palace
