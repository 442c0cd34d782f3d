/*
 * Measures and vets outgoing chat text, and merges server replies into a bounded, oldest-first
 * buffer. The check and the plus conversion are separate calls that do not invoke each other. A
 * reply arrives newest first, so taking it walks backwards, and the newest id is then found from
 * the buffer's end.
 */
#include "rules/chat/chat.h"

#include <algorithm>

#include "base/string_util.h"

namespace palace {

int chatLength(std::string_view text) {
    // The half is rounded up: a width of 3 counts 2, and one of 60 just reaches the limit of 30.
    return (wlen(text) + 1) / 2;
}

std::string chatAsSent(std::string_view typed) {
    return replaceAll(typed, "+", "＋");
}

ChatCheck checkChat(std::string_view text) {
    if (text.empty()) return {ChatFault::Empty};
    if (text.find_first_not_of(' ') == std::string_view::npos) return {ChatFault::OnlySpaces};
    if (chatLength(text) > chatLengthLimit) return {ChatFault::TooLong};
    for (const char forbidden : {'&', '\\'}) {
        if (text.find(forbidden) != std::string_view::npos) return {ChatFault::Forbidden, forbidden};
    }
    return {};
}

std::int64_t ChatBuffer::newestId() const {
    const auto newest = std::find_if(messages.rbegin(), messages.rend(), [](const auto& each) { return each.id; });
    return newest == messages.rend() ? 0 : *newest->id;
}

bool ChatBuffer::take(const std::vector<ChatMessage>& newestFirst, bool replaces) {
    const auto holds = [](const std::vector<ChatMessage>& lines, const ChatMessage& line) {
        return line.id && std::ranges::any_of(lines, [&](const auto& held) { return held.id == line.id; });
    };
    std::vector<ChatMessage> kept = replaces ? std::vector<ChatMessage>{} : messages;
    std::vector<ChatMessage> added;
    for (auto each = newestFirst.rbegin(); each != newestFirst.rend(); ++each) {
        // A line without an id never matches, so it is added each time it arrives.
        if (holds(kept, *each)) continue;
        kept.push_back(*each);
        // A reply that replaces what is held may still bring lines that another reply has added since it was asked.
        if (!holds(messages, *each)) added.push_back(*each);
    }
    // This comes before the assignments, so a replacing reply with nothing new leaves the older
    // lines in place too.
    if (added.empty()) return false;
    // With 28 held and 5 new, the 3 oldest go.
    if (kept.size() > chatBufferSize)
        kept.erase(kept.begin(), kept.end() - static_cast<std::ptrdiff_t>(chatBufferSize));
    messages = std::move(kept);
    latest = std::move(added);
    return true;
}

Seconds chatCooldownLeft(Seconds cooldown, Seconds lastSend, Seconds now) {
    return std::max<Seconds>(cooldown - (now - lastSend), 0);
}

}  // namespace palace
