/*
 * Opening, refreshing and sending all pass through `ask`, which sends the newest id held, reads
 * the reply into a `ChatReply` and has `applyChat` merge it into the game's `ChatState`. Only then
 * does the caller's step run, so it can read the new messages from the buffer. The callbacks look
 * the state up again rather than keep a reference across the request.
 */
#include "screens/social/chat/chat_actions.h"

#include <memory>

#include "base/string_util.h"
#include "core/game.h"

namespace palace::chat {

namespace {

struct ChatReply {
    std::vector<ChatMessage> newestFirst;
    // Empty when the reply leaves the field out, in which case `applyChat` keeps the value already
    // in force.
    std::optional<Seconds> sendCooldown;
    std::optional<Seconds> refreshPeriod;
};

/// Each element is read as it may be: an id that is no number stands for none, and a short row for an empty one.
ChatMessage readMessage(const JsonReader& row) {
    const auto element = [&](std::size_t index) {
        const auto value = row.isList() ? row.findAt(index) : std::nullopt;
        return value && (value->isText() || value->isNumber()) ? value->text() : std::string{};
    };
    ChatMessage message{.roleId = element(1), .sender = element(2), .header = element(3), .text = element(4)};
    message.id = parseInteger(element(0));
    // Elements 0 to 4 are needed; the panel leaves a shorter row blank.
    message.isWhole = row.isList() && row.size() >= 5;
    return message;
}

ChatReply readChat(const Reply& reply) {
    ChatReply read;
    for (const JsonReader& row : reply.elementsOr("AllChat")) read.newestFirst.push_back(readMessage(row));
    if (reply.has("SendTime")) read.sendCooldown = reply.amount("SendTime");
    if (reply.has("RequestTime")) read.refreshPeriod = reply.amount("RequestTime");
    return read;
}

bool applyChat(Game& game, const ChatReply& read, std::int64_t askedFrom) {
    ChatState& state = chatState(game);
    const bool got = state.buffer.take(read.newestFirst, askedFrom == 0);
    if (read.sendCooldown) state.sendCooldown = *read.sendCooldown;
    if (read.refreshPeriod) state.refreshPeriod = *read.refreshPeriod;
    return got;
}

void ask(Game& game, std::string_view code, Form fields, Then<bool> then, std::function<void()> onEnded = {}) {
    // Fixed as the request leaves, because another reply may move the buffer on before this one
    // arrives.
    const std::int64_t askedFrom = chatState(game).buffer.newestId();
    fields.set("ChatID", askedFrom);
    game.dataNetMod.networkRequest({
        .data = command(game, code, fields),
        .openLoading = Veil::Keep,
        .funcCallBack = steps(
            readChat, [&game, askedFrom](const ChatReply& read) { return applyChat(game, read, askedFrom); },
            std::move(then)),
        .onEnded = std::move(onEnded),
    });
}

}  // namespace

ChatState& chatState(Game& game) {
    return game.rt.features.get<ChatState>();
}

void openChat(Game& game, Then<bool> then) {
    ask(game, "37001", {}, std::move(then));
}

void refreshChat(Game& game, Then<bool> then, std::function<void()> onFailed) {
    ChatState& state = chatState(game);
    // Set before the request leaves, so that its end, however soon, finds the mark to clear.
    state.refreshOutstanding = true;
    const int serial = ++state.refreshesSent;
    // Shared by both callbacks: the reply step sets it, and the end of the request reads it to
    // tell success from failure.
    const auto confirmed = std::make_shared<bool>(false);
    auto confirm = [confirmed, then = std::move(then)](bool got) {
        *confirmed = true;
        if (then) then(got);
    };
    ask(game, "37001", {}, std::move(confirm), [&game, serial, confirmed, onFailed = std::move(onFailed)] {
        ChatState& ended = chatState(game);
        // If refresh 4 ends after refresh 5 was sent, 5 differs from 4 and the mark stays up for
        // 5.
        if (ended.refreshesSent == serial) ended.refreshOutstanding = false;
        if (!*confirmed && onFailed) onFailed();
    });
}

void sendChat(Game& game, const std::string& message, Then<bool> then) {
    ask(game, "37002", {{"Message", message}}, std::move(then));
}

}  // namespace palace::chat
