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

/// The whole of `text` as a decimal number, or nothing.
std::optional<std::int64_t> parseInteger(std::string_view text);
std::optional<double> parseNumber(std::string_view text);

/// How every number is sent and shown: at most 14 significant digits, and no point in a whole number.
std::string formatNumber(double value);

}  // namespace palace
