#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "base/calendar.h"
#include "base/json.h"
#include "base/random.h"
#include "realm/game/role.h"
#include "realm/game/world.h"
#include "realm/wire/refusal.h"
#include "realm/wire/request.h"
#include "rules/tables/tables.h"

namespace palace::realm {

/// All that a handler works with. It changes the role freely: a refusal at any point drops every change.
struct Context {
    const Request& request;
    Role& role;
    World& world;
    const Tables& tables;
    const Calendar& calendar;
    Random& random;
    Seconds now;

    PlayerState& player = role.player;
    /// The reply's own fields.
    Json reply = Json::record();
    /// The rows of what has been granted. They go out as `GameObject`.
    std::vector<Json> awards;

    template <class Record>
    Record& record() {
        return role.record<Record>();
    }

    /// "2026-03-05 08:00:00"
    [[nodiscard]] std::string timeText(Seconds moment) const { return calendar.toText(moment); }
    [[nodiscard]] DateTime today() const { return calendar.toDateTime(now); }

    [[nodiscard]] const KingLevelRow& kingRow() const { return tables.kingLv.atOrLast(player.king.level); }
    [[nodiscard]] const VipRow& vipRow() const { return tables.VIPmax.atOrLast(player.cost.VIPlv); }

    /// Adds one to `count` for each whole `period` since `start`, up to `cap`. No period runs at or above the cap.
    void regenerate(int& count, int cap, Seconds& start, Seconds period) const {
        const Seconds periods = std::max<Seconds>(now - start, 0) / period;
        if (count < cap) count = static_cast<int>(std::min<Seconds>(count + periods, cap));
        start = count >= cap ? now : std::min(start + periods * period, now);
    }

    /// What is left of a wait of `length` that began at `start`; 0 once it is over.
    [[nodiscard]] Seconds secondsLeft(Seconds start, Seconds length) const {
        return std::clamp<Seconds>(start + length - now, 0, length);
    }
};

/// The row that a request names; refuses when the table has none.
template <class Row, int First>
const Row& rowOf(const Table<Row, First>& table, int id) {
    require(table.contains(id));
    return table.at(id);
}

/// The thing under `key` in one of the role's maps; refuses when the role has none.
template <class Map>
auto& owned(Map& things, const typename Map::key_type& key, std::string_view refusal = "找不到指定的對象") {
    const auto thing = things.find(key);
    require(thing != things.end(), refusal);
    return thing->second;
}

/// A list of `write(key, thing)` for each of the role's things.
template <class Map, class Write>
Json rowsOf(const Map& things, Write write) {
    return Json::listOf(things, [&](const auto& entry) { return write(entry.first, entry.second); });
}

/// A key as replies carry it, where 0 is an empty slot.
template <class Tag>
Json wireKey(Key<Tag> key) {
    return key.value;
}
template <class Tag>
Json wireKey(const std::optional<Key<Tag>>& key) {
    return key ? key->value : 0;
}
template <class Keys>
Json wireKeys(const Keys& keys) {
    return Json::listOf(keys, [](const auto& key) { return wireKey(key); });
}

}  // namespace palace::realm
