/*
 * Checks that records survive being written as JSON and read back, even when a field is absent or
 * a record is not opened. Two small types, `Ship` and `Fleet`, cover nested structs, optional keys
 * and containers. `reopened` acts as a restart: it dumps a set to text and parses that into a new
 * one.
 */
#include "realm/store/record_set.h"

#include <set>

#include <gtest/gtest.h>

namespace palace::realm {
namespace {

enum class Weather { Calm = 1, Storm };

struct Ship {
    std::optional<MinisterKey> captain;
    Attributes att;
    Weather weather = Weather::Calm;
    bool operator==(const Ship&) const = default;
};
REALM_STORED(Ship, captain, att, weather)

struct Fleet {
    static constexpr auto storedAs = "fleet";
    std::map<GoodsKey, Ship> ships;
    std::array<std::optional<GemKey>, 2> slots;
    std::set<int> seas;
    std::vector<std::string> names{"default"};
    std::vector<bool> flags;
    int docks = 1;
    bool operator==(const Fleet&) const = default;
};
REALM_STORED(Fleet, ships, slots, seas, names, flags, docks)

RecordSet reopened(const RecordSet& records) {
    return RecordSet{JsonReader::parse(records.toJson().dump(), "records")};
}

TEST(RecordSet, KeepsARecordThroughCommandsThatNeverOpenIt) {
    // `names` and `docks` differ from their defaults, so losing either would show up as "default"
    // or 1.
    const Fleet fleet{
        .ships = {{GoodsKey{7}, {MinisterKey{3}, {{451.2, 1}}, Weather::Storm}}, {GoodsKey{9}, {}}},
        .slots = {std::nullopt, GemKey{4}},
        .seas = {2, 5},
        .names = {},
        .flags = {false, true},
        .docks = 0,
    };
    RecordSet records;
    records.get<Fleet>() = fleet;
    // Nothing calls `get` on the set in the middle, so it must write out a record it never turned
    // into a `Fleet`.
    EXPECT_EQ(reopened(reopened(records)).get<Fleet>(), fleet);
}

TEST(RecordSet, FieldsThatAnOlderRowLacksKeepTheirDefaults) {
    RecordSet records{JsonReader::parse(R"({"fleet": {"seas": [3], "dropped": 1}})", "records")};
    EXPECT_EQ(records.get<Fleet>(), Fleet{.seas = {3}});
}

}  // namespace
}  // namespace palace::realm
