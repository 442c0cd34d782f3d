#pragma once

#include <atomic>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "base/json_reader.h"
#include "realm/realm.h"
#include "rules/tables/tables.h"

namespace palace::realm {

inline constexpr Seconds minute = 60;
inline constexpr Seconds day = 24 * 60 * minute;

/// Speaks to a realm as the game does, for one account on one server.
struct TestClient {
    std::string host;
    std::string serverPath = "/game/1";
    std::string guid;
    std::string session;

    [[nodiscard]] std::string get(const std::string& path) const;
    [[nodiscard]] std::string post(const std::string& path, const std::string& body) const;

    JsonReader userCentre(const std::string& form) const;
    /// Sends a game command with the account and session, and `fields` as in "Silver=120&GoodsNum=1".
    JsonReader send(std::string_view cmd, std::string_view fields = {});

    /// Takes a quick account, creates a role and logs it in. Returns the login snapshot.
    JsonReader enterAs(std::string_view roleName);
};

testing::AssertionResult succeeded(const JsonReader& reply);

/// A realm in a fresh folder, on a clock that the test moves. It starts at 08:00 on 5 March 2026.
class RealmTest : public testing::Test {
protected:
    RealmTest();
    ~RealmTest() override;

    static const Tables& tables();
    RealmOptions options();
    /// Starts the realm, or starts it anew on the same folder, and points `client` at it.
    void open();

    JsonReader enterAsNewRole() { return client.enterAs("新帝"); }
    JsonReader enterAsVeteran();
    /// A role that has the whole guide before it.
    JsonReader enterAsNewcomer(std::string_view roleName = "新君");

    /// What a login or load would give now.
    JsonReader look(std::string_view cmd = "1004");
    /// One field of the snapshot's `RoleInfo`.
    Amount roleInfo(std::string_view key) { return look()["RoleInfo"].amount(key); }
    Amount itemCount(int item) { return look()["GoodsInfo"].at(static_cast<std::size_t>(item - 1)).amount(); }

    /// Whether the command is refused with a message, and leaves the role as it was.
    testing::AssertionResult isRefused(std::string_view cmd, std::string_view fields = {});

    /// Told of each field that a game command reads; see `RealmOptions::onFieldRead`.
    std::function<void(std::string_view cmd, std::string_view field, FieldReading how)> onFieldRead;
    std::filesystem::path folder;
    std::atomic<Seconds> now = *Calendar::fixed().timeToNum("2026-03-05 08:00:00");
    /// How the next role starts.
    std::atomic<RoleStart> start = RoleStart::Graduate;
    std::optional<Realm> realm;
    TestClient client;
};

}  // namespace palace::realm
