#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "core/handlers/load_context.h"
#include "core/handlers/state_differences.h"

namespace palace {

class Game;
class JsonReader;

/// A command that loads a block of the player state, as the feature that owns the block registers it.
struct LoadHandler {
    std::string_view code;
    /// Reads the reply into a copy of the state, which replaces the game's once the whole reply is read. Throws
    /// `JsonError` on a reply that cannot be used.
    void (*read)(const LoadContext& context, const JsonReader& reply, PlayerState& state);
    /// Compares what it loads, the client's against the server's, for the check that the two agree. A block that
    /// none compares goes unchecked.
    void (*compare)(StateDifferences& found, const PlayerState& client, const PlayerState& server) = nullptr;
    /// The loads whose blocks `read` builds on. A reload of the whole state runs them before it.
    std::vector<std::string_view> after = {};
};

/// Makes `handler` read the replies to its code, in place of any registered before.
void addLoad(Game& game, LoadHandler handler);

/// Every registered load, each after those that it builds on.
std::vector<LoadHandler> registeredLoads(Game& game);

/// Reads a successful reply to the login or to a load command, and returns what copies it into the game (nothing for
/// other codes, which are left to their senders). Throws `JsonError`, with nothing changed, when the reply cannot be
/// used.
std::function<void()> readLoadReply(Game& game, std::string_view cmd, const JsonReader& reply);

/// Reads and copies at once.
void applyLoadReply(Game& game, std::string_view cmd, const JsonReader& reply);

}  // namespace palace
