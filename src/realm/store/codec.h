#pragma once

#include <concepts>
#include <optional>
#include <ranges>
#include <string>
#include <type_traits>

#include "base/json.h"
#include "base/json_reader.h"
#include "rules/ids.h"

/// Lists the fields of `Type` that are kept in the database: `REALM_STORED(Dock, sea, sailedAt)`. Write it in
/// `palace::realm`, or beside a type of an unnamed namespace. Fields go by name, so one that is added later reads
/// as its default from an older row.
#define REALM_STORED(Type, ...)                                             \
    template <class Self, class Visit>                                      \
    requires std::same_as<std::remove_const_t<Self>, Type>                  \
    void visitStored(::palace::realm::StoredTag, Self& self, Visit visit) { \
        REALM_RESCAN(REALM_RESCAN_8(REALM_VISIT_FIELDS(__VA_ARGS__)))       \
    }

// One `visit` for each of up to about 70 fields.
#define REALM_VISIT_FIELDS(field, ...) \
    visit(#field, self.field);         \
    __VA_OPT__(REALM_VISIT_AGAIN REALM_PARENTHESES(__VA_ARGS__))
#define REALM_VISIT_AGAIN() REALM_VISIT_FIELDS
#define REALM_PARENTHESES ()
#define REALM_RESCAN(...) REALM_RESCAN_8(REALM_RESCAN_8(REALM_RESCAN_8(REALM_RESCAN_8(__VA_ARGS__))))
#define REALM_RESCAN_8(...) REALM_RESCAN_2(REALM_RESCAN_2(REALM_RESCAN_2(REALM_RESCAN_2(__VA_ARGS__))))
#define REALM_RESCAN_2(...) REALM_RESCAN_1(REALM_RESCAN_1(__VA_ARGS__))
#define REALM_RESCAN_1(...) __VA_ARGS__

namespace palace::realm {

/// Leads the lookup of `visitStored` into this namespace, wherever the stored type lives.
struct StoredTag {};

namespace codec {

template <class T>
concept Optional = std::same_as<T, std::optional<typename T::value_type>>;
template <class T>
concept OwnedKey = requires(T key) {
    []<class Tag>(Key<Tag>) {}(key);
};
template <class T>
concept Pair = requires(T pair) {
    pair.first, pair.second;
};
template <class T>
concept Map = requires {
    typename T::mapped_type;
};
template <class T>
concept Growing = requires(T list) {
    list.clear();
};

}  // namespace codec

/// Writes numbers, texts, enums, keys, optionals, standard containers and `REALM_STORED` types, nested at will.
template <class T>
Json encode(const T& value) {
    if constexpr (std::is_arithmetic_v<T> || std::same_as<T, std::string>) {
        return Json(value);
    } else if constexpr (std::is_enum_v<T>) {
        return Json(static_cast<int>(value));
    } else if constexpr (codec::OwnedKey<T>) {
        return Json(value.value);
    } else if constexpr (std::same_as<T, Attributes>) {
        return encode(value.values);
    } else if constexpr (codec::Optional<T>) {
        return value ? encode(*value) : Json{};
    } else if constexpr (codec::Pair<T>) {
        return Json::list({encode(value.first), encode(value.second)});
    } else if constexpr (std::ranges::range<T>) {
        return Json::listOf(value, [](const typename T::value_type& element) { return encode(element); });
    } else {
        Json record = Json::record();
        visitStored(StoredTag{}, value, [&](const char* name, const auto& field) { record.set(name, encode(field)); });
        return record;
    }
}

template <class T>
T decoded(const JsonReader& json);

/// Reads what `encode` wrote.
template <class T>
void decode(const JsonReader& json, T& value) {
    if constexpr (std::same_as<T, bool>) {
        value = json.boolean();
    } else if constexpr (std::is_floating_point_v<T>) {
        value = json.number();
    } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T> || codec::OwnedKey<T>) {
        value = static_cast<T>(json.amount());
    } else if constexpr (std::same_as<T, std::string>) {
        value = json.text();
    } else if constexpr (std::same_as<T, Attributes>) {
        decode(json, value.values);
    } else if constexpr (codec::Optional<T>) {
        value = json.isNull() ? T{} : T{decoded<typename T::value_type>(json)};
    } else if constexpr (codec::Pair<T>) {
        decode(json.at(0), value.first);
        decode(json.at(1), value.second);
    } else if constexpr (codec::Map<T>) {
        value.clear();
        for (const JsonReader& entry : json.elements()) {
            decode(entry.at(1), value[decoded<typename T::key_type>(entry.at(0))]);
        }
    } else if constexpr (codec::Growing<T>) {
        value.clear();
        for (const JsonReader& entry : json.elements())
            value.insert(value.end(), decoded<typename T::value_type>(entry));
    } else if constexpr (std::ranges::range<T>) {
        for (std::size_t i = 0; i < value.size() && i < json.size(); ++i) decode(json.at(i), value[i]);
    } else {
        visitStored(StoredTag{}, value, [&](const char* name, auto& field) {
            if (const auto stored = json.find(name)) decode(*stored, field);
        });
    }
}

template <class T>
T decoded(const JsonReader& json) {
    T value{};
    decode(json, value);
    return value;
}

}  // namespace palace::realm
