#pragma once

#include <string_view>

namespace palace {

class Game;
class JsonReader;

/// Copies a successful reply to the login or to a load command into the game. Other codes are left to their senders.
/// Throws `JsonError`, with nothing changed, when the reply cannot be applied.
void applyLoadReply(Game& game, std::string_view cmd, const JsonReader& reply);

}  // namespace palace
