#pragma once

#include <functional>
#include <string>

#include "core/net/steps.h"
#include "rules/chat/chat.h"

namespace palace {
class Game;
}

namespace palace::chat {

/// What the world chat keeps between openings of its panel. It ends with the login, so that another server is never
/// asked with this one's ids.
struct ChatState {
    ChatBuffer buffer;
    Seconds sendCooldown = defaultChatCooldown;
    Seconds refreshPeriod = defaultChatRefresh;
    Seconds lastSendTime = 0;  ///< the server's second of the last send that passed the checks
    bool refreshOutstanding = false;
    int refreshesSent = 0;  ///< so that only the latest refresh, as it ends, clears the mark
};

ChatState& chatState(Game& game);

// Each hands on whether the reply added messages to the buffer.

/// Asks for the messages newer than the newest held, at the opening of the panel.
void openChat(Game& game, Then<bool> then);
/// The same for the refresh timer, which marks the refresh outstanding until it ends. `onFailed` runs when it ends
/// without a confirmed reply.
void refreshChat(Game& game, Then<bool> then, std::function<void()> onFailed);
/// Sends a message that has passed the checks, as it is to be shown.
void sendChat(Game& game, const std::string& message, Then<bool> then);

}  // namespace palace::chat
