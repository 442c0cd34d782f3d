/*
 * Cuts, replaces and measures text, and converts numbers both ways. Split and trimmed results are
 * views that the caller's text must outlive; replaced and formatted ones own their characters.
 */
#include "base/string_util.h"

#include <charconv>
#include <cmath>

#include <fmt/format.h>

namespace palace {

namespace {

template <class Number>
std::optional<Number> parseWhole(std::string_view text) {
    Number value{};
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // Both checks are needed: "12x" parses without an error but stops early, and an overflowing
    // number reaches the end with one.
    return error == std::errc{} && stop == end ? std::optional{value} : std::nullopt;
}

}  // namespace

std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    // "a,,b" gives "a", "" and "b"; an empty text gives one empty piece.
    for (std::size_t cut; (cut = text.find(separator)) != std::string_view::npos; text.remove_prefix(cut + 1)) {
        pieces.push_back(text.substr(0, cut));
    }
    pieces.push_back(text);
    return pieces;
}

std::string_view trim(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n";
    const auto first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty `from` would match forever, so it replaces nothing. Inserted text is not searched
    // again.
    for (std::size_t at; !from.empty() && (at = text.find(from)) != std::string_view::npos;) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

int wlen(std::string_view text) {
    int units = 0;
    // The UTF-8 bytes E4 B8 AD count 2: E4 takes B8 along, then AD goes alone.
    for (std::size_t i = 0; i < text.size(); ++units) i += static_cast<unsigned char>(text[i]) >= 0xC0 ? 2 : 1;
    return units;
}

std::optional<std::int64_t> parseInteger(std::string_view text) {
    return parseWhole<std::int64_t>(text);
}

std::optional<double> parseNumber(std::string_view text) {
    const auto value = parseWhole<double>(text);
    // `from_chars` also reads "inf" and "nan", which are refused here.
    return value && std::isfinite(*value) ? value : std::nullopt;
}

std::string formatNumber(double value) {
    return value == 0 ? "0" : fmt::format("{:.14g}", value);  // never "-0"
}

}  // namespace palace
