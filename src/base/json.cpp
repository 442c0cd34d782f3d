// The only file that includes the JSON library, which is slow to compile: it holds both `Json` and `JsonReader`.
#include "base/json.h"

#include <cmath>
#include <fstream>
#include <sstream>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "base/json_reader.h"
#include "base/string_util.h"

namespace palace {

namespace {

using Value = nlohmann::json;

constexpr double largestInteger = 1e9;
// Below 2^53, so a double holds every whole number up to this bound exactly.
constexpr double largestAmount = 1e15;
/// Copying, printing and searching a document recurse, so its depth is bounded before it is parsed.
constexpr int deepestNesting = 64;

// Counts brackets outside quoted texts; the 65th open level is refused. It does not check the
// syntax: a stray closing bracket merely lowers the depth, and the parser rejects such a text
// later.
bool nestsTooDeep(std::string_view text) {
    int depth = 0;
    bool inText = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char character = text[i];
        // Skips the escaped character, so that an escaped quote does not seem to end the text and
        // expose brackets behind it.
        if (character == '\\') ++i;
        if (character == '"') inText = !inText;
        if (inText) continue;
        if (character == ']' || character == '}') --depth;
        if ((character == '[' || character == '{') && ++depth > deepestNesting) return true;
    }
    return false;
}

/// The way from `from` down to `target`. Only an error needs it, so readers carry no path of their own.
std::optional<std::string> pathTo(const Value& from, const Value* target) {
    // Compares addresses, not contents, so that equal values in different places stay distinct. An
    // empty path means found; no path means that the target is not below here.
    if (&from == target) return "";
    if (!from.is_structured()) return {};
    for (const auto& entry : from.items()) {
        if (const auto rest = pathTo(entry.value(), target)) {
            // Each level puts its own step in front: the second element of the list under "a"
            // gives "[1]", then ".a[1]".
            return from.is_array() ? fmt::format("[{}]{}", entry.key(), *rest)
                                   : fmt::format(".{}{}", entry.key(), *rest);
        }
    }
    return {};
}

std::string print(const Value& value, int indent) {
    // The library breaks lines even at an indent of 0; only a negative one gives compact text.
    return value.dump(indent > 0 ? indent : -1, ' ', false, Value::error_handler_t::replace);
}

// Going through the text form drops binary noise: 0.1 + 0.2 is stored as 0.3. Infinity and NaN do
// not parse back and become 0.
Value fromDouble(double value) {
    const double rounded = parseNumber(formatNumber(value)).value_or(0);
    const bool isWhole = rounded == std::floor(rounded) && std::abs(rounded) <= largestAmount;
    // Stored as an integer, 3.0 prints as "3" rather than "3.0". The bound on the size keeps the
    // cast within 64 bits.
    return isWhole ? Value(static_cast<std::int64_t>(rounded)) : Value(rounded);
}

}  // namespace

// Json

Json::Json() : value_(std::make_unique<Value>()) {}
Json::Json(bool value) : value_(std::make_unique<Value>(value)) {}
Json::Json(std::int64_t value) : value_(std::make_unique<Value>(value)) {}
Json::Json(double value) : value_(std::make_unique<Value>(fromDouble(value))) {}
Json::Json(std::string_view value) : value_(std::make_unique<Value>(value)) {}
// Copies the value out of the document, so the result does not depend on the reader's lifetime.
Json::Json(const JsonReader& value) : value_(std::make_unique<Value>(*value.value_)) {}
Json::Json(const Json& other) : value_(std::make_unique<Value>(*other.value_)) {}
// Leaves the source with a null pointer: it may then only be destroyed or assigned to. This and
// the destructor are defined here because the header sees only a forward declaration of the
// library's type.
Json::Json(Json&& other) noexcept = default;
Json::~Json() = default;

// The parameter is already a copy or a moved value, so swapping is enough, even for
// self-assignment. The old value dies with the parameter.
Json& Json::operator=(Json other) noexcept {
    value_.swap(other.value_);
    return *this;
}

Json Json::record(std::initializer_list<Field> fields) {
    Json result;
    *result.value_ = Value::object();
    // A key given twice keeps its last value, since `set` overwrites.
    for (const auto& [key, value] : fields) result.set(key, value);
    return result;
}

Json Json::list(std::initializer_list<Json> elements) {
    Json result;
    *result.value_ = Value::array();
    for (const Json& element : elements) result.push(element);
    return result;
}

// A null becomes a record with its first field; on any other value that is not a record the
// library throws its own exception, not `JsonError`.
Json& Json::set(std::string_view key, Json value) {
    (*value_)[std::string{key}] = std::move(*value.value_);
    return *this;
}

// Works on the top level only: a nested record under the same key is replaced, not merged.
Json& Json::merge(const Json& other) {
    value_->update(*other.value_);
    return *this;
}

// A null becomes a list with its first element.
Json& Json::push(Json value) {
    value_->push_back(std::move(*value.value_));
    return *this;
}

std::string Json::dump(int indent) const {
    return print(*value_, indent);
}

// JsonReader

struct JsonReader::Document {
    std::string name;
    Value root = Value::object();
};

// `document_` must stay declared before `value_`, whose initializer reads it.
JsonReader::JsonReader() : document_(std::make_shared<Document>()), value_(&document_->root) {}

JsonReader::JsonReader(std::shared_ptr<const Document> document, const Value& value)
    : document_(std::move(document)), value_(&value) {}

JsonReader JsonReader::parse(std::string_view text, std::string name) {
    if (nestsTooDeep(text)) throw JsonError(fmt::format("{}: nested too deep", name));
    auto document = std::make_shared<Document>();
    document->name = std::move(name);
    // The library's own messages quote the text, which may hold a secret.
    try {
        document->root = Value::parse(text);
    } catch (const Value::parse_error& error) {
        const auto read = text.substr(0, error.byte);
        throw JsonError(fmt::format("{}: not JSON at line {}", document->name, std::ranges::count(read, '\n') + 1));
    } catch (const Value::exception&) {
        // A figure such as 1e999, too large for a double, ends here.
        throw JsonError(fmt::format("{}: a number is out of range", document->name));
    }
    return {document, document->root};
}

JsonReader JsonReader::load(const std::filesystem::path& file) {
    const std::ifstream stream(file, std::ios::binary);
    if (!stream) throw JsonError(fmt::format("{}: cannot be read", file.string()));
    std::ostringstream text;
    text << stream.rdbuf();
    return parse(text.view(), file.string());
}

bool JsonReader::isNull() const {
    return value_->is_null();
}
bool JsonReader::isNumber() const {
    return value_->is_number();
}
bool JsonReader::isText() const {
    return value_->is_string();
}
bool JsonReader::isBoolean() const {
    return value_->is_boolean();
}
bool JsonReader::isList() const {
    return value_->is_array();
}
bool JsonReader::isRecord() const {
    return value_->is_object();
}

// `amount` has already limited the value to 10^15, so neither `abs` nor the cast can overflow.
int JsonReader::integer() const {
    const std::int64_t value = amount();
    if (std::abs(value) > largestInteger) fail("the number is out of range");
    return static_cast<int>(value);
}

// Rounding goes down for negative values too: -2.5 gives -3, where a bare cast would give -2.
std::int64_t JsonReader::amount() const {
    // Servers reckon in real numbers: a figure that is kept whole is rounded down, as it is shown.
    return static_cast<std::int64_t>(std::floor(number()));
}

double JsonReader::number() const {
    std::optional<double> value;
    if (isNumber()) value = value_->get<double>();
    // The whole text must be a number: "12" passes, while "12 " and "" fail.
    if (isText()) value = parseNumber(value_->get_ref<const std::string&>());
    if (!value) fail("expected a number");
    if (std::abs(*value) > largestAmount) fail("the number is out of range");
    return *value;
}

std::string JsonReader::text() const {
    // Integers skip `number`, which would refuse a long identifier above 10^15, and
    // `formatNumber`, which would round it to 14 digits.
    if (value_->is_number_integer()) return dump();
    if (isNumber()) return formatNumber(number());
    if (!isText()) fail("expected a text");
    return value_->get<std::string>();
}

// Unlike `number`, this refuses a text such as "1".
bool JsonReader::boolean() const {
    if (isNumber()) return number() != 0;
    if (!isBoolean()) fail("expected true or false");
    return value_->get<bool>();
}

std::optional<JsonReader> JsonReader::find(std::string_view key) const {
    // Must come before the record check, which would reject the empty list. A list with elements
    // still throws.
    if (isList() && value_->empty()) return {};
    if (!isRecord()) fail("expected a record");
    const auto field = value_->find(key);
    if (field == value_->end() || field->is_null()) return {};
    return JsonReader{document_, *field};
}

JsonReader JsonReader::operator[](std::string_view key) const {
    auto field = find(key);
    if (!field) fail(fmt::format("\"{}\" is missing", key));
    return std::move(*field);
}

// Fields come in key order, not document order, because the library keeps its objects sorted.
std::vector<std::pair<std::string, JsonReader>> JsonReader::fields() const {
    if (!isRecord() && !(isList() && value_->empty())) fail("expected a record");
    std::vector<std::pair<std::string, JsonReader>> result;
    for (const auto& entry : value_->items()) {
        if (!entry.value().is_null()) result.emplace_back(entry.key(), JsonReader{document_, entry.value()});
    }
    return result;
}

// The fallback of this and the following readers stands in for a missing or null field only. A
// field of the wrong kind still throws.
int JsonReader::integerOr(std::string_view key, int absent) const {
    const auto field = find(key);
    return field ? field->integer() : absent;
}

std::int64_t JsonReader::amountOr(std::string_view key, std::int64_t absent) const {
    const auto field = find(key);
    return field ? field->amount() : absent;
}

double JsonReader::numberOr(std::string_view key, double absent) const {
    const auto field = find(key);
    return field ? field->number() : absent;
}

std::string JsonReader::textOr(std::string_view key, std::string_view absent) const {
    const auto field = find(key);
    return field ? field->text() : std::string{absent};
}

bool JsonReader::booleanOr(std::string_view key, bool absent) const {
    const auto field = find(key);
    return field ? field->boolean() : absent;
}

std::size_t JsonReader::size() const {
    if (!isList() && !(isRecord() && value_->empty())) fail("expected a list");
    return value_->size();
}

JsonReader JsonReader::at(std::size_t index) const {
    if (index >= size()) fail(fmt::format("expected at least {} elements", index + 1));
    return {document_, (*value_)[index]};
}

std::optional<JsonReader> JsonReader::findAt(std::size_t index) const {
    // `size` both checks the kind and guards the indexing, which is undefined past the end of a
    // constant list.
    if (index >= size() || (*value_)[index].is_null()) return {};
    return at(index);
}

std::vector<JsonReader> JsonReader::elements() const {
    std::vector<JsonReader> result;
    // This call also rejects values that are no list; the loop alone would walk a record's values.
    result.reserve(size());
    for (const Value& element : *value_) result.push_back({document_, element});
    return result;
}

std::vector<JsonReader> JsonReader::elementsOr(std::string_view key) const {
    const auto field = find(key);
    return field ? field->elements() : std::vector<JsonReader>{};
}

std::vector<int> JsonReader::integers() const {
    return map([](const JsonReader& element) { return element.integer(); });
}

std::vector<double> JsonReader::numbers() const {
    return map([](const JsonReader& element) { return element.number(); });
}

std::vector<std::string> JsonReader::texts() const {
    return map([](const JsonReader& element) { return element.text(); });
}

// Searches the document from its root for this value's address, so the cost of a path falls on
// errors alone.
void JsonReader::fail(std::string_view reason) const {
    std::string path = pathTo(document_->root, value_).value_or("");
    if (path.starts_with('.')) path.erase(0, 1);
    throw JsonError(fmt::format("{}: {}{}{}", document_->name, path, path.empty() ? "" : ": ", reason));
}

std::string JsonReader::dump() const {
    return print(*value_, 0);
}

}  // namespace palace
