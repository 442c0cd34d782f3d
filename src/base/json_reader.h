#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace palace {

/// A document that is no JSON, or a value that is not what its reader needs. The message names the place.
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A checked view of one value of a JSON document. Cheap to copy; it keeps the document alive.
/// Every accessor throws `JsonError` rather than return something that is not there.
class JsonReader {
public:
    /// An empty record.
    JsonReader();

    /// `name` stands at the head of every error, as in "minister.json: [3].att: expected a list".
    static JsonReader parse(std::string_view text, std::string name);
    static JsonReader load(const std::filesystem::path& file);

    [[nodiscard]] bool isNull() const;
    [[nodiscard]] bool isNumber() const;
    [[nodiscard]] bool isText() const;
    [[nodiscard]] bool isBoolean() const;
    [[nodiscard]] bool isList() const;
    [[nodiscard]] bool isRecord() const;

    // This value. Servers write some numbers as decimal texts, so the number readers take those too.
    // Their bounds leave room for a sum or two: no figure of the game comes near them.

    [[nodiscard]] int integer() const;          ///< rounded down, at most 10^9 in size
    [[nodiscard]] std::int64_t amount() const;  ///< rounded down, at most 10^15 in size
    [[nodiscard]] double number() const;        ///< at most 10^15 in size
    [[nodiscard]] std::string text() const;     ///< a number gives its decimal text
    [[nodiscard]] bool boolean() const;         ///< a number counts as true unless it is 0

    // A record's fields. A null field counts as absent, and an empty list as an empty record.

    [[nodiscard]] bool has(std::string_view key) const { return find(key).has_value(); }
    [[nodiscard]] std::optional<JsonReader> find(std::string_view key) const;
    [[nodiscard]] JsonReader operator[](std::string_view key) const;
    [[nodiscard]] std::vector<std::pair<std::string, JsonReader>> fields() const;

    [[nodiscard]] int integer(std::string_view key) const { return (*this)[key].integer(); }
    [[nodiscard]] std::int64_t amount(std::string_view key) const { return (*this)[key].amount(); }
    [[nodiscard]] double number(std::string_view key) const { return (*this)[key].number(); }
    [[nodiscard]] std::string text(std::string_view key) const { return (*this)[key].text(); }
    [[nodiscard]] bool boolean(std::string_view key) const { return (*this)[key].boolean(); }

    [[nodiscard]] int integerOr(std::string_view key, int absent) const;
    [[nodiscard]] std::int64_t amountOr(std::string_view key, std::int64_t absent) const;
    [[nodiscard]] double numberOr(std::string_view key, double absent) const;
    [[nodiscard]] std::string textOr(std::string_view key, std::string_view absent) const;
    [[nodiscard]] bool booleanOr(std::string_view key, bool absent) const;

    // A list's elements, counted from 0. An empty record counts as an empty list.

    [[nodiscard]] std::size_t size() const;
    [[nodiscard]] JsonReader at(std::size_t index) const;
    /// Nothing past the end, or for a null.
    [[nodiscard]] std::optional<JsonReader> findAt(std::size_t index) const;
    [[nodiscard]] std::vector<JsonReader> elements() const;
    /// The elements of the list under `key`; none when it is absent.
    [[nodiscard]] std::vector<JsonReader> elementsOr(std::string_view key) const;

    [[nodiscard]] std::vector<int> integers() const;
    [[nodiscard]] std::vector<double> numbers() const;
    [[nodiscard]] std::vector<std::string> texts() const;

    /// Every element through `read`.
    template <class Read>
    [[nodiscard]] auto map(Read read) const {
        std::vector<std::invoke_result_t<Read, const JsonReader&>> values;
        for (const JsonReader& element : elements()) values.push_back(read(element));
        return values;
    }

    /// Rejects this value for a reason of the caller's, naming its place like any other error.
    [[noreturn]] void fail(std::string_view reason) const;

    /// This value as compact JSON text.
    [[nodiscard]] std::string dump() const;

private:
    friend class Json;
    struct Document;

    JsonReader(std::shared_ptr<const Document> document, const nlohmann::json& value);

    std::shared_ptr<const Document> document_;
    const nlohmann::json* value_;
};

}  // namespace palace
