/*
 * Loads and stores roles and the server's shared records through one transaction. A role is kept
 * as its id, its name and a JSON text with two parts, the player and the features' records, which
 * `readRole` and `dataOf` convert in opposite directions. Roles handed out are copies: a change
 * lasts only if it is passed to `save`, and `commit` ends the work.
 */
#include "realm/game/world.h"

#include "realm/store/stored_player.h"

namespace palace::realm {
namespace {

/// From the columns id, name and data.
Role readRole(const Transaction::Row& row) {
    const JsonReader data = JsonReader::parse(row[2], "stored role");
    return {
        .id = std::stoll(row[0]),
        .name = row[1],
        .player = decodePlayer(data["player"]),
        .records = RecordSet{data["records"]},
    };
}

std::string dataOf(const Role& role) {
    return Json::record().set("player", encodePlayer(role.player)).set("records", role.records.toJson()).dump();
}

}  // namespace

World::World(Database& database, int serverId) : store_(database), serverId_(serverId) {
    // A server with no row yet starts with empty records.
    if (const auto data = store_.find("SELECT data FROM server WHERE id = ?", {serverId_})) {
        records_ = RecordSet{JsonReader::parse(*data, "stored server")};
    }
}

bool World::hasAccount(std::string_view guid) {
    return store_.find("SELECT 1 FROM account WHERE guid = ?", {guid}).has_value();
}

bool World::hasRoleNamed(std::string_view name) {
    return store_.find("SELECT 1 FROM role WHERE server = ? AND name = ?", {serverId_, name}).has_value();
}

std::optional<Role> World::roleOf(std::string_view guid) {
    const auto rows = store_.run("SELECT id, name, data FROM role WHERE server = ? AND account = ?", {serverId_, guid});
    if (rows.empty()) return std::nullopt;
    return readRole(rows.front());
}

std::vector<Role> World::roles() {
    std::vector<Role> all;
    for (const auto& row : store_.run("SELECT id, name, data FROM role WHERE server = ? ORDER BY id", {serverId_})) {
        all.push_back(readRole(row));
    }
    return all;
}

std::optional<Role> World::roleWithId(std::int64_t roleId) {
    const auto rows = store_.run("SELECT id, name, data FROM role WHERE server = ? AND id = ?", {serverId_, roleId});
    if (rows.empty()) return std::nullopt;
    return readRole(rows.front());
}

std::optional<std::string> World::nameOf(std::int64_t roleId) {
    return store_.find("SELECT name FROM role WHERE server = ? AND id = ?", {serverId_, roleId});
}

Role World::addRole(std::string_view guid, std::string_view name) {
    // Stored blank and read back, so that the role returned has the id the database gave it.
    store_.run("INSERT INTO role (server, account, name, data) VALUES (?, ?, ?, ?)",
               {serverId_, guid, name, dataOf(Role{})});
    return roleOf(guid).value();
}

void World::save(const Role& role) {
    const std::string data = dataOf(role);
    // Writes the data only, not the name, and leaves the row alone when nothing in the text has
    // changed.
    store_.run("UPDATE role SET data = ?1 WHERE id = ?2 AND data <> ?1", {data, role.id});
}

void World::commit() {
    // Records that were not opened cannot have changed, so the write is skipped.
    if (records_.wasOpened()) {
        store_.run("INSERT OR REPLACE INTO server (id, data) VALUES (?, ?)", {serverId_, records_.toJson().dump()});
    }
    store_.commit();
}

}  // namespace palace::realm
