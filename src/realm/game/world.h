#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "realm/game/role.h"
#include "realm/store/database.h"

namespace palace::realm {

/// One server's roles and shared records, within one transaction.
class World {
public:
    World(Database& database, int serverId);

    [[nodiscard]] bool hasAccount(std::string_view guid);
    [[nodiscard]] bool hasRoleNamed(std::string_view name);

    [[nodiscard]] std::optional<Role> roleOf(std::string_view guid);
    /// Every role of the server, as the running command found them. It reads them all: keep it out of what a
    /// command does each time.
    [[nodiscard]] std::vector<Role> roles();
    [[nodiscard]] std::optional<Role> roleWithId(std::int64_t roleId);
    [[nodiscard]] std::optional<std::string> nameOf(std::int64_t roleId);

    Role addRole(std::string_view guid, std::string_view name);
    void save(const Role& role);

    /// What one feature keeps for the whole server.
    template <class Record>
    Record& record() {
        return records_.get<Record>();
    }

    void commit();

private:
    Transaction store_;
    std::int64_t serverId_;
    RecordSet records_;
};

}  // namespace palace::realm
