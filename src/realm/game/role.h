#pragma once

#include <cstdint>
#include <string>

#include "realm/store/record_set.h"
#include "rules/state/player_state.h"

namespace palace::realm {

/// One account's emperor on one server.
struct Role {
    std::int64_t id = 0;
    std::string name;
    /// What the rules library works on. "store/stored_player.cpp" lists the fields that are kept.
    PlayerState player;
    RecordSet records;

    /// What one feature keeps for this role.
    template <class Record>
    Record& record() {
        return records.get<Record>();
    }
};

}  // namespace palace::realm
