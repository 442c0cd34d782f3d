#include "realm/wire/request.h"

#include <cctype>
#include <cmath>
#include <stdexcept>

#include "base/encoding.h"
#include "base/string_util.h"
#include "base/utf8.h"
#include "realm/wire/refusal.h"

namespace palace::realm {
namespace {

/// The text of a number without the blanks around it and a plus sign before it. A sign after the plus, or a blank,
/// is left in place, so that "+-5" and "+ 5" are refused.
std::string_view plainNumber(std::string_view text) {
    text = trim(text);
    if (text.starts_with('+') && text.size() > 1 && std::isdigit(static_cast<unsigned char>(text[1]))) {
        text.remove_prefix(1);
    }
    return text;
}

}  // namespace

Request::Request(std::string_view form) {
    for (const std::string_view pair : split(form, '&')) {
        // A stray or repeated field is what an unescaped "&" leaves, and the value before it has been cut short.
        const std::size_t equals = pair.find('=');
        require(equals != pair.npos);
        std::string value = urlUnescape(pair.substr(equals + 1));
        require(utf8::isValid(value) && value.find('\0') == value.npos);
        require(fields_.emplace(pair.substr(0, equals), std::move(value)).second);
    }
}

const std::string& Request::field(std::string_view key, FieldReading how) const {
    if (watcher_) watcher_(key, how);
    const auto [reading, isFirst] = readings_.try_emplace(std::string{key}, how);
    if (!isFirst && reading->second != how) {
        throw std::logic_error{"the field " + std::string{key} + " is read two ways"};
    }
    const auto field = fields_.find(key);
    require(field != fields_.end());
    return field->second;
}

const std::string& Request::text(std::string_view key) const {
    return field(key, FieldReading::Text);
}

int Request::integer(std::string_view key, int low, int high) const {
    return static_cast<int>(amount(key, low, high));
}

Amount Request::amount(std::string_view key, Amount low, Amount high) const {
    const auto value = parseInteger(plainNumber(field(key, FieldReading::Whole)));
    require(value && low <= *value && *value <= high);
    return *value;
}

double Request::number(std::string_view key) const {
    const auto value = parseNumber(plainNumber(field(key, FieldReading::Number)));
    require(value && std::abs(*value) <= maxAmount);
    return *value;
}

std::vector<Amount> Request::amounts(std::string_view key, char separator, Amount low, Amount high) const {
    std::vector<Amount> values;
    for (const std::string_view piece : split(field(key, FieldReading::Whole), separator)) {
        if (trim(piece).empty()) continue;
        const auto value = parseInteger(plainNumber(piece));
        require(value && low <= *value && *value <= high);
        values.push_back(*value);
    }
    return values;
}

std::size_t Request::index(std::string_view key, std::size_t size) const {
    return static_cast<std::size_t>(amount(key, 1, static_cast<Amount>(size)) - 1);
}

JsonReader Request::json(std::string_view key) const {
    return JsonReader::parse(field(key, FieldReading::Json), std::string{key});
}

}  // namespace palace::realm
