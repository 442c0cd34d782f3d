#include "rules/chat/chat.h"

#include <array>

#include <fmt/format.h>

#include "base/string_util.h"
#include "realm/features/features.h"
#include "realm/game/context.h"
#include "realm/store/codec.h"

namespace palace::realm {
namespace {

/// How many lines the server keeps, of which a reply lists the newest `chatBufferSize`.
constexpr std::size_t keptLines = 100;
/// The other players of the server say something this often.
constexpr Seconds chatterPeriod = 120;
/// What they have said before a server's chat is first asked for.
constexpr int openingChatter = 5;
constexpr Seconds clockSlack = 2;
/// Far above any role's id, so that the client never takes their lines for its own.
constexpr std::int64_t firstInventedId = 1'000'000'000;

constexpr std::array surnames{"趙", "錢", "孫", "周", "吳", "鄭", "馮", "陳", "衛", "蔣"};
constexpr std::array givenNames{"文昭", "秋月", "懷瑾", "書寧", "景行", "若蘭", "致遠", "清和", "星河"};
constexpr std::array chatter{
    "今日的國宴誰去了？",     "海寇又來了，一起去打吧！",
    "新區開張，大家多多關照", "有人知道怎麼快速提升國力嗎？",
    "後宮又添一位美人，開心", "翰林院先培養哪位大臣最划算？",
    "征戰第三章好難打",       "剛招到一位四星大臣！",
    "明日一起出使吧",         "競技場又升了十名",
    "田莊的稻子快熟了",       "簽到送的元寶不少呢",
};

struct ChatLine {
    std::int64_t id = 0;
    std::int64_t roleId = 0;
    std::string name;
    Seconds at = 0;
    std::string text;
};
REALM_STORED(ChatLine, id, roleId, name, at, text)

/// The world channel of one server, oldest line first.
struct WorldChat {
    static constexpr auto storedAs = "worldChat";
    std::int64_t lastId = 0;
    Seconds chatterUntil = 0;  ///< the other players have spoken up to here
    std::vector<ChatLine> lines;
};
REALM_STORED(WorldChat, lastId, chatterUntil, lines)

struct ChatSender {
    static constexpr auto storedAs = "chatSender";
    Seconds lastSent = 0;
};
REALM_STORED(ChatSender, lastSent)

void addLine(WorldChat& chat, ChatLine line) {
    line.id = ++chat.lastId;
    chat.lines.push_back(std::move(line));
    if (chat.lines.size() > keptLines) chat.lines.erase(chat.lines.begin());
}

/// Lets the other players say what they would have said since the last request.
void catchUp(Context& context, WorldChat& chat) {
    const Seconds earliest = context.now - chatterPeriod * static_cast<Seconds>(keptLines);
    if (chat.chatterUntil == 0) chat.chatterUntil = context.now - chatterPeriod * openingChatter;
    chat.chatterUntil = std::max(chat.chatterUntil, earliest);
    for (; chat.chatterUntil + chatterPeriod <= context.now; chat.chatterUntil += chatterPeriod) {
        const auto turn = static_cast<std::size_t>((chat.chatterUntil + chatterPeriod) / chatterPeriod);
        const std::size_t speaker = (turn * 7) % (surnames.size() * givenNames.size());
        addLine(chat, {.roleId = firstInventedId + static_cast<std::int64_t>(speaker),
                       .name = std::string{surnames[speaker % surnames.size()]} + givenNames[speaker / surnames.size()],
                       .at = chat.chatterUntil + chatterPeriod,
                       .text = chatter[turn % chatter.size()]});
    }
}

std::string headerOf(const Context& context, Seconds at) {
    const DateTime time = context.calendar.toDateTime(at);
    return fmt::format("{:02}:{:02}", time.hour, time.min);
}

/// The lines after `ChatID`, newest first, and how often the client may send and ask.
void replyLines(Context& context, const WorldChat& chat) {
    const std::int64_t after = context.request.amount("ChatID");
    Json rows = Json::list();
    std::size_t listed = 0;
    for (auto line = chat.lines.rbegin(); line != chat.lines.rend() && line->id > after; ++line) {
        if (listed++ == chatBufferSize) break;
        rows.push(Json::list({line->id, line->roleId, line->name, headerOf(context, line->at), line->text}));
    }
    context.reply.set("AllChat", std::move(rows))
        .set("SendTime", defaultChatCooldown)
        .set("RequestTime", defaultChatRefresh);
}

void pollChat(Context& context) {
    WorldChat& chat = context.world.record<WorldChat>();
    catchUp(context, chat);
    replyLines(context, chat);
}

void sendChat(Context& context) {
    const std::string& message = context.request.text("Message");
    // The client counts and checks what was typed, before its "+" became the full-width one.
    const ChatCheck check = checkChat(replaceAll(message, "＋", "+"));
    require(check.fault != ChatFault::TooLong, "字數過長");
    require(check.fault == ChatFault::None, "含有非法字符");
    ChatSender& sender = context.record<ChatSender>();
    require(sender.lastSent == 0 || context.now - sender.lastSent + clockSlack >= defaultChatCooldown,
            "發言太頻繁，請稍後再試");
    sender.lastSent = context.now;

    WorldChat& chat = context.world.record<WorldChat>();
    catchUp(context, chat);
    addLine(chat, {.roleId = context.role.id, .name = context.role.name, .at = context.now, .text = message});
    replyLines(context, chat);
}

}  // namespace

void addChat(Registry& registry) {
    registry.command("37001", pollChat);
    registry.command("37002", sendChat);
}

}  // namespace palace::realm
