#pragma once

#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/json_reader.h"
#include "realm/realm.h"
#include "rules/ids.h"

namespace palace::realm {

/// The fields of one request. Every reader refuses the command when its field is missing or is not what it reads, and
/// a number outside its range is refused before it is converted to anything.
///
/// A number is read as the plain number that its text writes: blanks around it, a plus sign and leading zeros change
/// nothing, so "022", "+22", " 22" and "22 " are all 22, and so is each piece of a list.
///
/// A field is read one way only, as text, a whole number, a number or JSON: a handler that read it two ways could let
/// a payment and its effect see two values ("022" is 22, but not the text "22"), so a reading of another way is a
/// fault of the realm, and ends the command.
class Request {
public:
    /// No figure that a client reports comes near these, and sums of them cannot overflow.
    static constexpr int maxInteger = 1'000'000'000;
    static constexpr Amount maxAmount = 1'000'000'000'000;

    Request() = default;
    /// Reads "cmd=2003&Silver=120", undoing the percent-encoding of its values.
    explicit Request(std::string_view form);

    [[nodiscard]] bool has(std::string_view key) const { return fields_.contains(key); }

    [[nodiscard]] const std::string& text(std::string_view key) const;

    // Whole numbers from `low` to `high`, so never negative unless the caller allows it.
    [[nodiscard]] int integer(std::string_view key, int low = 0, int high = maxInteger) const;
    [[nodiscard]] Amount amount(std::string_view key, Amount low = 0, Amount high = maxAmount) const;
    [[nodiscard]] double number(std::string_view key) const;
    /// The whole numbers of a text such as "3;5;", each from `low` to `high`; empty pieces are skipped.
    [[nodiscard]] std::vector<Amount> amounts(std::string_view key, char separator, Amount low = 0,
                                              Amount high = maxAmount) const;

    /// The position, from 0, that a field counting from 1 names in a list of `size`.
    [[nodiscard]] std::size_t index(std::string_view key, std::size_t size) const;

    template <class OwnedKey>
    [[nodiscard]] OwnedKey key(std::string_view name) const {
        return OwnedKey{amount(name, 1)};
    }
    /// Nothing for 0.
    template <class OwnedKey>
    [[nodiscard]] std::optional<OwnedKey> optionalKey(std::string_view name) const {
        return amount(name) == 0 ? std::nullopt : std::optional{key<OwnedKey>(name)};
    }

    /// As `amounts`, each a key.
    template <class OwnedKey>
    [[nodiscard]] std::vector<OwnedKey> keys(std::string_view name, char separator) const {
        std::vector<OwnedKey> keys;
        for (const Amount value : amounts(name, separator, 1)) keys.push_back(OwnedKey{value});
        return keys;
    }

    /// A list or record sent as JSON text. A `JsonError` from reading it refuses the command too.
    [[nodiscard]] JsonReader json(std::string_view key) const;

    /// Tells `watcher` of every field that is read from now on, present or not.
    void watch(std::function<void(std::string_view field, FieldReading how)> watcher) { watcher_ = std::move(watcher); }

private:
    const std::string& field(std::string_view key, FieldReading how) const;

    std::map<std::string, std::string, std::less<>> fields_;
    /// How each field was first read.
    mutable std::map<std::string, FieldReading, std::less<>> readings_;
    std::function<void(std::string_view, FieldReading)> watcher_;
};

}  // namespace palace::realm
