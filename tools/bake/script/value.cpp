/*
 * Checks, converts and compares the values that expressions give. Accessors test the kind first
 * and report a mismatch through one function, which quotes the value found. Lists and records are
 * shared and constant, so the functions here read them in place, and elements() builds new values
 * only for a text.
 */
#include "bake/script/value.h"

#include <cmath>

#include <fmt/format.h>

#include "bake/job.h"
#include "base/utf8.h"

namespace palace::bake {

double Value::number() const {
    if (!isNumber()) reject("a number");
    return std::get<double>(held_);
}

int Value::integer() const {
    constexpr double limit = 1e9;
    // Written as a negated `<=` so that NaN fails too. The limit keeps the cast within the range
    // of int.
    if (!(std::abs(number()) <= limit)) throw BakeError("a number is out of range");
    // Rounds down, not towards zero: 1.9 gives 1 and -0.5 gives -1.
    return static_cast<int>(std::floor(number()));
}

const Value::List& Value::list() const {
    if (!isList()) reject("a list");
    return *std::get<std::shared_ptr<const List>>(held_);
}

const Value::Record& Value::record() const {
    if (!isRecord()) reject("a record");
    return *std::get<std::shared_ptr<const Record>>(held_);
}

std::string Value::text() const {
    if (isText()) return std::get<std::string>(held_);
    if (isRecord()) reject("a text");
    if (isNumber()) {
        if (!std::isfinite(number())) throw BakeError("a sum has no finite result");
        // Rounds to three decimals: 2.34567 becomes 2346 / 1000, or 2.346.
        return fmt::format("{}", std::round(number() * 1000) / 1000 + 0.0);  // Adding 0 turns -0 into 0.
    }
    std::string joined;
    for (const Value& element : list()) joined += (joined.empty() ? "" : " ") + element.text();
    return joined;
}

// A number counts as it is held, not as it is written, so 0.0001 is true. The text "0" is true as
// well, since it is not empty.
bool Value::isTrue() const {
    if (isNumber()) return number() != 0;
    if (isText()) return !std::get<std::string>(held_).empty();
    return isList() ? !list().empty() : !record().empty();
}

Value::List Value::elements() const {
    if (!isText()) return list();
    List characters;
    // Goes by code points, so a character of several bytes stays whole.
    for (const char32_t character : utf8::decode(text())) characters.emplace_back(utf8::encode({&character, 1}));
    return characters;
}

Value Value::at(const Value& key) const {
    if (isText()) return Value{elements()}.at(key);
    if (isRecord()) {
        // A number as key is looked up by its text.
        const auto field = record().find(key.text());
        if (field == record().end()) throw BakeError(fmt::format("the record has no field '{}'", key.text()));
        return field->second;
    }
    if (key.isText()) reject("a record with the field '" + key.text() + "'");
    const int index = key.integer();
    if (index < 0 || index >= std::ssize(list())) {
        throw BakeError(fmt::format("index {} is outside a list of {}", index, list().size()));
    }
    return list()[static_cast<std::size_t>(index)];
}

// Lists and records are compared by content. Comparing `held_` directly would compare their
// pointers, and equal lists built apart would differ. Values of different kinds are unequal.
bool Value::operator==(const Value& other) const {
    if (isList() && other.isList()) return list() == other.list();
    if (isRecord() && other.isRecord()) return record() == other.record();
    return held_ == other.held_;
}

void Value::reject(std::string_view wanted) const {
    // A record is named rather than quoted, because text() would call reject() for it again
    // without end.
    throw BakeError(fmt::format("expected {}, found {}", wanted, isRecord() ? "a record" : "'" + text() + "'"));
}

}  // namespace palace::bake
