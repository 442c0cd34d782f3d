#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "core/game.h"

namespace palace::login {

/// The position of a server in the list, from 1. One that is not listed gives the first.
int getRouteIndex(const std::vector<ServerEntry>& servers, std::string_view sid);

/// Makes the server at that position current. The role name becomes the one cached for it, or none.
void selectServer(Game& game, int routeId);

/// Asks the route service, and preselects the server of the last role login.
/// `then` hears false when the request failed or its reply could not be read.
void requestRouteData(Game& game, Then<bool> then);

}  // namespace palace::login
