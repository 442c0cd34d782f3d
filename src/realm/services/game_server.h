#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "realm/game/context.h"
#include "realm/game/registry.h"
#include "realm/realm.h"

namespace palace::realm {

/// Carries out the game commands of every server, each in one transaction. Safe on any thread.
class GameServer {
public:
    GameServer(Database& database, const RealmOptions& options, const Tables& tables);

    /// From a wrapped request body to the wrapped reply.
    std::string answer(int serverId, std::string_view body);

    /// See `Realm::preview`.
    std::string preview(int serverId, std::string_view guid, std::string_view code);

private:
    Json dispatch(World& world, const Request& request);
    Json createRole(World& world, const Request& request);
    Json logIn(World& world, const Request& request);
    Json runInSession(World& world, const Request& request);
    Json run(Context& context, std::string_view code) const;
    void catchUp(Context& context) const;
    Context contextOf(const Request& request, Role& role, World& world, Random& random) const;

    Database& database_;
    const RealmOptions& options_;
    const Tables& tables_;
    Registry registry_;
    /// Drawn from only inside a transaction, which is what guards it.
    std::unique_ptr<Random> random_;
};

}  // namespace palace::realm
