#include "rules/chat/chat.h"

#include <numeric>

#include <gmock/gmock.h>

namespace palace {
namespace {

std::string repeat(std::string_view piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) text += piece;
    return text;
}

ChatMessage line(std::int64_t id) {
    return {.id = id, .roleId = "7", .sender = "甲", .header = "10:00", .text = std::to_string(id)};
}

/// Newest first, as a server lists them.
std::vector<ChatMessage> listed(std::int64_t newest, std::int64_t oldest) {
    std::vector<ChatMessage> lines;
    for (std::int64_t id = newest; id >= oldest; --id) lines.push_back(line(id));
    return lines;
}

std::vector<std::int64_t> idsOf(const std::vector<ChatMessage>& lines) {
    std::vector<std::int64_t> ids;
    for (const ChatMessage& each : lines) ids.push_back(each.id.value_or(0));
    return ids;
}

TEST(ChatText, IsCheckedInOrderAndCountedAsTyped) {
    struct Case {
        std::string text;
        int length;
        ChatFault fault;
        char forbidden = 0;
    };
    const Case cases[] = {
        {"", 0, ChatFault::Empty},
        {"   ", 2, ChatFault::OnlySpaces},
        {repeat("朕", 30), 30, ChatFault::None},
        {repeat("朕", 31), 31, ChatFault::TooLong},
        {repeat("a", 60), 30, ChatFault::None},
        {repeat("a", 61), 31, ChatFault::TooLong},
        {"a", 1, ChatFault::None},
        // The byte that ends this character is stepped over alone, so it counts 2 like any other.
        {repeat("仿", 30), 30, ChatFault::None},
        {repeat("仿", 30) + "a", 31, ChatFault::TooLong},
        {"a\\b&c", 3, ChatFault::Forbidden, '&'},
        {"a\\b", 2, ChatFault::Forbidden, '\\'},
        {repeat("&", 61), 31, ChatFault::TooLong},
        {" %26 ", 3, ChatFault::None},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(chatLength(each.text), each.length) << each.text;
        const ChatCheck check = checkChat(each.text);
        EXPECT_EQ(check.fault, each.fault) << each.text;
        EXPECT_EQ(check.forbidden, each.forbidden) << each.text;
    }
}

TEST(ChatText, GoesOutWithFullWidthPluses) {
    EXPECT_EQ(chatAsSent("1+1+"), "1＋1＋");
    EXPECT_EQ(chatAsSent("%26=+"), "%26=＋");
}

TEST(ChatBuffer, KeepsTheNewestOldestFirst) {
    ChatBuffer buffer;
    EXPECT_EQ(buffer.newestId(), 0);
    EXPECT_TRUE(buffer.take(listed(28, 1), true));
    EXPECT_TRUE(buffer.take(listed(33, 29), false));

    std::vector<std::int64_t> newest(chatBufferSize);
    std::iota(newest.begin(), newest.end(), 4);
    EXPECT_EQ(idsOf(buffer.messages), newest);
    EXPECT_THAT(idsOf(buffer.latest), testing::ElementsAre(29, 30, 31, 32, 33));
    EXPECT_EQ(buffer.newestId(), 33);
}

TEST(ChatBuffer, SkipsWhatItHoldsAndChangesNothingWithoutNews) {
    ChatBuffer buffer;
    buffer.take(listed(5, 1), true);
    // A send and a refresh that were out together are both answered with line 6.
    EXPECT_TRUE(buffer.take(listed(6, 6), false));
    EXPECT_FALSE(buffer.take(listed(6, 4), false));
    EXPECT_THAT(idsOf(buffer.messages), testing::ElementsAre(1, 2, 3, 4, 5, 6));
    EXPECT_THAT(idsOf(buffer.latest), testing::ElementsAre(6));

    EXPECT_FALSE(buffer.take({}, true));
    EXPECT_EQ(buffer.messages.size(), 6U);

    // Lines without an id are never taken for one another, and the newest id is that of a line that has one.
    ChatMessage blank{.isWhole = false};
    EXPECT_TRUE(buffer.take({blank, blank}, false));
    EXPECT_EQ(buffer.messages.size(), 8U);
    EXPECT_EQ(buffer.newestId(), 6);

    // A reply to `ChatID` 0 takes the place of what is held.
    EXPECT_TRUE(buffer.take(listed(7, 1), true));
    EXPECT_THAT(idsOf(buffer.messages), testing::ElementsAre(1, 2, 3, 4, 5, 6, 7));
    EXPECT_THAT(idsOf(buffer.latest), testing::ElementsAre(7));
}

TEST(ChatBuffer, AddsNoLineTwiceWhenTwoRepliesAnswerFromTheStart) {
    // On an empty channel a send and a refresh both go out with `ChatID` 0, and both bring the line just sent.
    ChatBuffer buffer;
    EXPECT_TRUE(buffer.take(listed(1, 1), true));
    EXPECT_FALSE(buffer.take(listed(1, 1), true));
    EXPECT_THAT(idsOf(buffer.messages), testing::ElementsAre(1));
    EXPECT_THAT(idsOf(buffer.latest), testing::ElementsAre(1));

    EXPECT_TRUE(buffer.take(listed(2, 1), true));
    EXPECT_THAT(idsOf(buffer.messages), testing::ElementsAre(1, 2));
    EXPECT_THAT(idsOf(buffer.latest), testing::ElementsAre(2));
}

TEST(ChatCooldown, RunsFromTheLastSend) {
    EXPECT_EQ(chatCooldownLeft(20, 0, 1'000), 0);
    EXPECT_EQ(chatCooldownLeft(20, 1'000, 1'005), 15);
    EXPECT_EQ(chatCooldownLeft(30, 1'000, 1'000), 30);
    EXPECT_EQ(chatCooldownLeft(20, 1'000, 1'020), 0);
}

}  // namespace
}  // namespace palace
