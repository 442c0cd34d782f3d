#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "base/json_reader.h"

namespace palace {

/// Reads a positional row from left to right, so that no position needs a number:
/// `Price{.item = row.integer(), .gold = row.amount()}`. Braces fix that order; a call's arguments do not.
class RowReader {
public:
    explicit RowReader(JsonReader row) : row_(std::move(row)) {}

    /// Throws `JsonError` when the row is too short.
    JsonReader next() { return row_.at(position_++); }
    /// Nothing for a null, or past the end.
    std::optional<JsonReader> nextIfAny() { return row_.findAt(position_++); }
    void skip() { ++position_; }

    int integer() { return next().integer(); }
    std::int64_t amount() { return next().amount(); }
    double number() { return next().number(); }
    std::string text() { return next().text(); }
    bool boolean() { return next().boolean(); }

    int integerOr(int absent) {
        const auto value = nextIfAny();
        return value ? value->integer() : absent;
    }
    std::int64_t amountOr(std::int64_t absent) {
        const auto value = nextIfAny();
        return value ? value->amount() : absent;
    }
    std::string textOr(std::string_view absent) {
        const auto value = nextIfAny();
        return value ? value->text() : std::string{absent};
    }

private:
    JsonReader row_;
    std::size_t position_ = 0;
};

/// Lets an absent list be read as one without elements.
inline JsonReader listOrEmpty(const std::optional<JsonReader>& list) {
    return list.value_or(JsonReader{});
}

}  // namespace palace
