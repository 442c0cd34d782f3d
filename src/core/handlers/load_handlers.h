#pragma once

#include <functional>
#include <string_view>

namespace palace {

class Game;
class JsonReader;

/// Reads a successful reply to the login or to a load command, and returns what copies it into the game (nothing for
/// other codes, which are left to their senders). Throws `JsonError`, with nothing changed, when the reply cannot be
/// used.
std::function<void()> readLoadReply(Game& game, std::string_view cmd, const JsonReader& reply);

/// Reads and copies at once.
void applyLoadReply(Game& game, std::string_view cmd, const JsonReader& reply);

}  // namespace palace
