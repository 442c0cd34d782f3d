#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/calendar.h"
#include "base/duration.h"

namespace palace {
struct Tables;
}

namespace palace::realm {

/// The system's clock, in seconds since the epoch.
Seconds systemSeconds();

enum class RoleStart {
    Newcomer,
    Graduate,  ///< has finished the guide, and owns what it gives
    Payer,     ///< a graduate who has bought the cheapest gold once
    Veteran,   ///< a graduate of level 40 who owns some of everything
    Patron,    ///< a veteran of the first VIP level, who has bought the gold for it
    Parent,    ///< a veteran with a newborn in the first of two nursery seats
    Pauper,    ///< a parent who holds 20 gold, what the newborn's childhood costs
};

/// How a game command reads one of its request's fields.
enum class FieldReading { Text, Whole, Number, Json };

struct RealmOptions {
    /// Holds "realm.db"; made when it is missing.
    std::filesystem::path dataDir;
    /// On loopback. 0 takes any free port.
    int port = 0;
    /// Called on the realm's threads.
    std::function<Seconds()> clock = systemSeconds;
    Calendar calendar = Calendar::local();
    /// Makes the game's draws repeatable. Identifiers and sessions never follow from it.
    std::optional<std::uint64_t> seed;
    /// The binary logarithm of scrypt's cost for new passwords. Throwaway accounts can do with 1.
    int passwordCost = 15;
    /// Asked, on the realm's threads, whenever a role is created. Without it, every role is a newcomer.
    std::function<RoleStart()> roleStart;
    /// Told, on the realm's threads, of each field that a game command reads, so that a test can reach them all.
    std::function<void(std::string_view cmd, std::string_view field, FieldReading how)> onFieldRead;
};

/// The route service, the user centre and the game servers, serving on their own threads for as long as this lives.
class Realm {
public:
    /// `tables` must outlive the realm. Throws `std::runtime_error` when the folder or the port cannot be had.
    Realm(RealmOptions options, const Tables& tables);
    ~Realm();

    /// "http://127.0.0.1:PORT"
    [[nodiscard]] std::string routeHost() const;

    /// The JSON reply that the game server at `rankUrl` would give this account for "1004" or a load command.
    /// Nothing is stored and the player's session goes on, so a tool can hold a client's state against it.
    [[nodiscard]] std::string preview(std::string_view rankUrl, std::string_view ucGuid, std::string_view cmd) const;

private:
    struct Services;
    std::unique_ptr<Services> services_;
};

}  // namespace palace::realm
