#pragma once

#include <optional>
#include <utility>

#include "base/json_reader.h"
#include "rules/ids.h"
#include "rules/state/items.h"

// What both the award rows and the load replies are made of. Every reader throws `JsonError`.
namespace palace {

template <class OwnedKey>
OwnedKey readKey(const JsonReader& id) {
    if (id.amount() <= 0) id.fail("expected the id of an owned thing");
    return OwnedKey{id.amount()};
}

/// A reference to an owned thing, where 0 or nothing is an empty slot.
template <class OwnedKey>
std::optional<OwnedKey> readSlot(const std::optional<JsonReader>& id) {
    if (!id || id->amount() == 0) return std::nullopt;
    return readKey<OwnedKey>(*id);
}

/// An id that has a row in `table`. Owned things are read this way, so their config rows are always there.
template <class AnyTable>
int readConfigId(const AnyTable& table, const JsonReader& id) {
    if (!table.contains(id.integer())) id.fail("the tables have no such row");
    return id.integer();
}

GemEffect readGemEffect(const JsonReader& json);
std::pair<GemKey, Gem> readGemRow(const JsonReader& json);
/// An empty list is a piece without enchantment.
Sagecraft readSagecraft(const JsonReader& json);

}  // namespace palace
