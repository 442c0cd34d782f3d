#pragma once

#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "base/json_reader.h"
#include "rules/ids.h"

namespace palace::realm {

/// The fields of one request. Every reader refuses the command when its field is missing or is not what it reads.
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

    /// A list or record sent as JSON text. A `JsonError` from reading it refuses the command too.
    [[nodiscard]] JsonReader json(std::string_view key) const;

private:
    std::map<std::string, std::string, std::less<>> fields_;
};

}  // namespace palace::realm
