#pragma once

#include <functional>
#include <string>

#include "core/game.h"

namespace palace::login {

/// Asks the current server for the account's role. `RoleName` is empty afterwards when there is none.
void queryRole(Game& game, Then<> then, std::function<void()> onTransportError);

void createRole(Game& game, const std::string& name, Then<> then);

/// Logs the role in and enters the game: the court, or the opening story while the first guide chapter is open.
void roleLogin(Game& game);

}  // namespace palace::login
