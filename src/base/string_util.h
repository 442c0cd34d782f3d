#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace palace {

/// The pieces between the separators, empty ones included. They point into `text`.
std::vector<std::string_view> split(std::string_view text, char separator);

/// `text` without the white space at either end.
std::string_view trim(std::string_view text);

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);

/// The width of a text in half-width units: an ASCII character is 1 unit wide, a Chinese character 2. It steps by
/// bytes, one unit for each: a lead byte takes the byte after it along, and any other byte goes alone.
int wlen(std::string_view text);

/// The whole of `text` as a decimal number, or nothing.
std::optional<std::int64_t> parseInteger(std::string_view text);
std::optional<double> parseNumber(std::string_view text);

/// How every number is sent and shown: at most 14 significant digits, and no point in a whole number.
std::string formatNumber(double value);

}  // namespace palace
