/*
 * Ties the route service, the user centre and the game servers to one HTTP server. The constructor
 * builds the services, registers their paths and starts the HTTP server last. Posted requests then
 * go to `users` or, with the id of the server entry whose path was called, to `game`.
 */
#include "realm/realm.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>

#include "realm/services/game_server.h"
#include "realm/services/route_service.h"
#include "realm/services/user_centre.h"
#include "realm/wire/http_server.h"

namespace palace::realm {

Seconds systemSeconds() {
    return std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
}

// Members are built in the order declared and destroyed in reverse. `options` comes first because
// the others read it; the parameter has been moved from by then.
struct Realm::Services {
    Services(RealmOptions realmOptions, const Tables& tables)
        : options(std::move(realmOptions)),
          database(options.dataDir),
          users(database, options.passwordCost, options.clock),
          game(database, options, tables),
          http(options.port) {}

    const RealmOptions options;
    Database database;
    UserCentre users;
    GameServer game;
    /// Last, so that it stops serving before the rest goes.
    HttpServer http;
};

Realm::Realm(RealmOptions options, const Tables& tables)
    : services_(std::make_unique<Services>(std::move(options), tables)) {
    Services& services = *services_;
    HttpServer& http = services.http;

    http.get(routePathPattern, routeReply(http.host(), tables.update.version), "application/json");
    http.get(noticePath, noticePage(), "text/html; charset=utf-8");
    // The reference stays good because `Services` sits on the heap and keeps its address.
    http.post(userCentrePath, [&services](std::string_view body) { return services.users.answer(body); });
    for (const ServerEntry& server : servers) {
        http.post(std::string{server.path},
                  [&services, id = server.id](std::string_view body) { return services.game.answer(id, body); });
    }
    http.start();
}

// Defined here, where `Services` is complete, as `unique_ptr` needs.
Realm::~Realm() = default;

std::string Realm::routeHost() const {
    return services_->http.host();
}

std::string Realm::preview(std::string_view rankUrl, std::string_view ucGuid, std::string_view cmd) const {
    // Compared by ending, so the host before the path does not matter.
    const auto server = std::ranges::find_if(servers, [&](const auto& entry) { return rankUrl.ends_with(entry.path); });
    if (server == servers.end()) throw std::invalid_argument{"no game server at " + std::string{rankUrl}};
    return services_->game.preview(server->id, ucGuid, cmd);
}

}  // namespace palace::realm
