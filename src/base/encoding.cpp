/*
 * Converts raw bytes to base64, percent escapes or hex digits, and reads the first two back.
 * `std::string` serves as the byte container throughout. Both escapers run the same loop and
 * differ only in the predicate that picks the bytes to escape.
 */
#include "base/encoding.h"

#include <cctype>
#include <charconv>

#include <fmt/format.h>
#include <openssl/evp.h>

namespace palace {

namespace {

const unsigned char* asBytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* asBuffer(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

template <class Predicate>
std::string escapeWhere(std::string_view text, Predicate needsEscape) {
    std::string result;
    for (const char character : text) {
        if (needsEscape(character)) {
            result += fmt::format("%{:02X}", static_cast<unsigned char>(character));
        } else {
            result += character;
        }
    }
    return result;
}

// The size check refuses a lone digit at the end of a text, the end check something like "4G",
// where parsing stops after the 4.
std::optional<char> hexByte(std::string_view digits) {
    unsigned char value = 0;
    const char* const end = digits.data() + digits.size();
    if (digits.size() != 2 || std::from_chars(digits.data(), end, value, 16).ptr != end) return {};
    return static_cast<char>(value);
}

}  // namespace

std::string base64Encode(std::string_view bytes) {
    // Every 3 bytes begun take 4 characters: 4 bytes need (4 + 2) / 3 * 4 = 8, plus 1. The resize
    // then drops the terminator.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');  // OpenSSL appends a terminator
    text.resize(EVP_EncodeBlock(asBuffer(text), asBytes(bytes), static_cast<int>(bytes.size())));
    return text;
}

std::optional<std::string> base64Decode(std::string_view text) {
    // For a text of blanks alone, `npos + 1` wraps to 0 and leaves nothing.
    text = text.substr(0, text.find_last_not_of(" \r\n") + 1);
    if (text.empty()) return std::string{};

    std::string bytes(text.size() / 4 * 3 + 3, '\0');
    const int size = EVP_DecodeBlock(asBuffer(bytes), asBytes(text), static_cast<int>(text.size()));
    // OpenSSL counts the padding as zero bytes.
    const int padding = text.ends_with("==") ? 2 : text.ends_with('=');
    // OpenSSL returns -1 for bad input, which is below any padding. "TWE=" gives 3 - 1 = 2 bytes.
    if (size < padding) return {};
    bytes.resize(size - padding);
    return bytes;
}

std::string urlEscape(std::string_view text) {
    return escapeWhere(text, [](unsigned char character) {
        // `isalnum` may accept bytes from 0x80 up in some locales, hence the bound.
        const bool isAlphanumeric = character < 0x80 && std::isalnum(character);
        return !isAlphanumeric && std::string_view{"-_.~"}.find(character) == std::string_view::npos;
    });
}

std::string percentEncode(std::string_view text, std::string_view reserved) {
    return escapeWhere(text, [reserved](char character) { return reserved.find(character) != std::string_view::npos; });
}

std::string urlUnescape(std::string_view text) {
    std::string result;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Decoded bytes are not read again: "%2B+%4" becomes "+ %4", and "%2520" becomes "%20".
        if (const auto byte = text[i] == '%' ? hexByte(text.substr(i + 1, 2)) : std::nullopt) {
            result += *byte;
            i += 2;
        } else {
            result += text[i] == '+' ? ' ' : text[i];
        }
    }
    return result;
}

std::string toHex(std::string_view bytes) {
    return fmt::format("{:02x}", fmt::join(asBytes(bytes), asBytes(bytes) + bytes.size(), ""));
}

}  // namespace palace
