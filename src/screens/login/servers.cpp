/*
 * Turns the route reply into a current server. The reply is stored first, then the last server's
 * sid is looked up in it, and the caller hears the result last, when server and role name are
 * already set.
 */
#include "screens/login/servers.h"

#include <algorithm>

#include "base/log.h"

namespace palace::login {

namespace {

bool storeRouteData(Game& game, const std::string& body) {
    try {
        game.rt.routeData = readRouteData(JsonReader::parse(body, "route reply"));
        return true;
    } catch (const JsonError& error) {
        logWarning("{}", error.what());
        return false;
    }
}

void preselectServer(Game& game) {
    // Comes before preSid is read, so the choice rests on the config as init leaves it.
    if (game.gConfigUser.data.UCGuid.empty()) game.gConfigUser.init({.isClean = true});
    selectServer(game, getRouteIndex(game.rt.routeData->url, game.gConfigUser.data.preSid));
}

}  // namespace

int getRouteIndex(const std::vector<ServerEntry>& servers, std::string_view sid) {
    const auto server = std::ranges::find(servers, sid, &ServerEntry::sid);
    // A match at index 2 gives 3.
    return server == servers.end() ? 1 : static_cast<int>(server - servers.begin()) + 1;
}

void selectServer(Game& game, int routeId) {
    // Set first, since rt.server() below is to be the new server.
    game.rt.routeId = routeId;
    const auto& names = game.gConfigUser.data.roleInfo;
    const auto cached = names.find(game.rt.server()->sid);
    game.rt.RoleName = cached == names.end() ? "" : cached->second;
}

void requestRouteData(Game& game, Then<bool> then) {
    game.netModule.requestRoute([&game, then = std::move(then)](const HttpEvent& event) {
        const bool hasArrived = !event.isError && storeRouteData(game, event.response);
        if (hasArrived) preselectServer(game);
        then(hasArrived);
    });
}

}  // namespace palace::login
