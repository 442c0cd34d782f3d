/*
 * Collects the differences between two player states as text, one indented line each, so the text
 * stays empty while everything compared was equal. Both comparisons end in `compare`, which alone
 * appends; `compareOwned` feeds it the sizes, the shared entries and the missing ones of two keyed
 * containers.
 */
#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>

#include <fmt/format.h>

#include "rules/ids.h"
#include "rules/state/player_state.h"

namespace palace {

/// What differs between the client's player state and the server's, a line for each thing.
class StateDifferences {
public:
    template <class Value>
    void compare(std::string_view name, const Value& client, const Value& server) {
        if (client == server) return;
        // Only arithmetic values are printed; any other type just needs an equality operator.
        if constexpr (std::is_arithmetic_v<Value>) {
            text_ += fmt::format("\n  {}: {} here, {} on the server", name, client, server);
        } else {
            text_ += fmt::format("\n  {} differs", name);
        }
    }

    /// Entry by entry, each after `normalise`.
    template <class Map, class Normalise = std::identity>
    void compareOwned(std::string_view name, const Map& client, const Map& server, Normalise normalise = {}) {
        // Client keys 1 and 2 against server key 1 give "2 here, 1 on the server", then an
        // "exists" line for 2.
        compare(fmt::format("{} count", name), client.size(), server.size());
        for (const auto& [key, thing] : client) {
            const auto* const twin = findIn(server, key);
            const std::string label = fmt::format("{} {}", name, numberOf(key));
            twin ? compare(label, normalise(thing), normalise(*twin)) : compare(label + " exists", true, false);
        }
        // The first loop misses keys that only the server has.
        for (const auto& entry : server) {
            if (!findIn(client, entry.first))
                compare(fmt::format("{} {} exists", name, numberOf(entry.first)), false, true);
        }
    }

    [[nodiscard]] const std::string& text() const { return text_; }

private:
    static std::int64_t numberOf(int id) { return id; }
    template <class Tag>
    static std::int64_t numberOf(Key<Tag> key) {
        return key.value;
    }

    std::string text_;
};

}  // namespace palace
