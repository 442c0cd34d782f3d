#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include <nlohmann/json_fwd.hpp>

namespace palace {

class JsonReader;

/// A JSON value being written: `Json::record({{"Stat", 1}, {"Row", Json::list({5, "a"})}}).dump()`.
class Json {
public:
    using Field = std::pair<std::string_view, Json>;

    /// Null.
    Json();
    Json(bool value);
    Json(std::int64_t value);
    /// A whole value is written without a point, any other with at most 14 significant digits.
    Json(double value);
    Json(std::string_view value);
    Json(const std::string& value) : Json(std::string_view{value}) {}
    Json(const char* value) : Json(std::string_view{value}) {}
    template <std::integral Integer>
    Json(Integer value) : Json(static_cast<std::int64_t>(value)) {}
    explicit Json(const JsonReader& value);

    Json(const Json& other);
    Json(Json&& other) noexcept;
    Json& operator=(Json other) noexcept;
    ~Json();

    static Json record(std::initializer_list<Field> fields = {});
    static Json list(std::initializer_list<Json> elements = {});

    /// A list of each of `values`, through `write` when one is given.
    template <class Range, class Write>
    static Json listOf(const Range& values, Write write) {
        Json result = list();
        for (const auto& value : values) result.push(write(value));
        return result;
    }
    template <class Range>
    static Json listOf(const Range& values) {
        return listOf(values, [](const auto& value) { return Json(value); });
    }

    Json& set(std::string_view key, Json value);
    /// Sets every field of the record `other`.
    Json& merge(const Json& other);
    Json& push(Json value);

    /// Compact, or over several lines when `indent` is above 0. Broken UTF-8 is replaced, never thrown over.
    [[nodiscard]] std::string dump(int indent = 0) const;

private:
    std::unique_ptr<nlohmann::json> value_;
};

}  // namespace palace
