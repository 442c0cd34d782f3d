#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/duration.h"

namespace palace {

/// The longest message, in the count of `chatLength`.
inline constexpr int chatLengthLimit = 30;
/// The messages that a player holds: the newest ones.
inline constexpr std::size_t chatBufferSize = 30;
/// Until a server says otherwise.
inline constexpr Seconds defaultChatCooldown = 20;
inline constexpr Seconds defaultChatRefresh = 10;

/// A message as a server lists it. One of fewer than five elements is kept, and shows as an empty row.
struct ChatMessage {
    std::optional<std::int64_t> id;
    std::string roleId;
    std::string sender;
    std::string header;  ///< what the server writes at its right, shown as it stands
    std::string text;
    bool isWhole = true;

    bool operator==(const ChatMessage&) const = default;
};

/// A Chinese character counts 1, and two ASCII characters count 1.
[[nodiscard]] int chatLength(std::string_view text);

/// What goes out for a typed text: a "+" becomes the full-width plus.
[[nodiscard]] std::string chatAsSent(std::string_view typed);

enum class ChatFault { None, Empty, OnlySpaces, TooLong, Forbidden };

struct ChatCheck {
    ChatFault fault = ChatFault::None;
    char forbidden = 0;  ///< "&" or "\", of `Forbidden`
};

/// Why a text may not go out, in the order in which the client tells it: "&" before "\".
[[nodiscard]] ChatCheck checkChat(std::string_view text);

/// The messages that a player holds, oldest first.
struct ChatBuffer {
    std::vector<ChatMessage> messages;
    /// Those that the last reply added, oldest first.
    std::vector<ChatMessage> latest;

    /// What goes back to the server: the id of the newest message, 0 when none has one.
    [[nodiscard]] std::int64_t newestId() const;

    /// Takes a reply's messages, newest first. A reply to `ChatID` 0 replaces what is held. A message whose id is
    /// held already is not added again, even by a reply that replaces, for a send and a refresh may be out together
    /// and be answered with the same ones. Only the newest `chatBufferSize` stay. Returns whether anything was added;
    /// when nothing was, nothing changes.
    bool take(const std::vector<ChatMessage>& newestFirst, bool replaces);
};

/// The seconds of a cool-down that are left.
[[nodiscard]] Seconds chatCooldownLeft(Seconds cooldown, Seconds lastSend, Seconds now);

}  // namespace palace
