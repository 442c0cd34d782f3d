/*
 * Lets roles speak (37002) and listen (37001) in a server's chat. A request names the last line
 * its sender knows as ChatID, and the listening reply holds just the newer ones, newest first. A
 * line is made up of id, role id, name, time and text. Some lines come from other players whom the
 * realm adds itself, so the tests count from the newest id they have seen.
 */
#include <gmock/gmock.h>

#include "base/encoding.h"
#include "realm/realm_fixture.h"

namespace palace::realm {
namespace {

class Chat : public RealmTest {
protected:
    // Escapes the message, so that characters such as & and = reach the realm as text and do not
    // split the request into more fields.
    static std::string says(std::string_view message, std::int64_t after = 0) {
        return "ChatID=" + std::to_string(after) + "&Message=" + urlEscape(message);
    }

    static std::vector<std::string> textsOf(const JsonReader& reply) {
        std::vector<std::string> texts;
        for (const JsonReader& line : reply["AllChat"].elements()) texts.push_back(line.at(4).text());
        return texts;
    }

    // Repeats a whole string and not a char, since 朕 and ＋ take several bytes each.
    static std::string repeat(std::string_view piece, int times) {
        std::string text;
        for (int i = 0; i < times; ++i) text += piece;
        return text;
    }
};

TEST_F(Chat, EveryRoleOfAServerHearsTheOthersNewestFirst) {
    enterAsNewRole();
    const JsonReader opened = client.send("37001", "ChatID=0");
    ASSERT_TRUE(succeeded(opened));
    EXPECT_EQ(opened.integer("SendTime"), 20);
    EXPECT_EQ(opened.integer("RequestTime"), 10);
    const auto lines = opened["AllChat"].elements();
    // Nobody in the test has spoken yet; these five are lines of the other players.
    ASSERT_EQ(lines.size(), 5U);
    for (const JsonReader& line : lines) EXPECT_EQ(line.size(), 5U);
    EXPECT_GT(lines.front().at(0).amount(), lines.back().at(0).amount());
    const std::int64_t newest = lines.front().at(0).amount();

    ASSERT_TRUE(succeeded(client.send("37002", says("朕%26=賞＋罰", newest))));
    // The copy goes on speaking for the first role, while `client` becomes a second one on the
    // same host.
    TestClient first = client;
    client = TestClient{.host = first.host};
    client.enterAs("鄰帝");
    const JsonReader heard = client.send("37001", "ChatID=" + std::to_string(newest));
    ASSERT_EQ(heard["AllChat"].size(), 1U);
    const JsonReader line = heard["AllChat"].at(0);
    // Ids follow one another without a gap, which the later requests with newest + 1 and newest +
    // 2 rely on.
    EXPECT_EQ(line.at(0).amount(), newest + 1);
    EXPECT_EQ(line.at(2).text(), "新帝");
    EXPECT_EQ(line.at(3).text(), "08:00");
    EXPECT_EQ(line.at(4).text(), "朕%26=賞＋罰");
    EXPECT_EQ(line.at(1).text(), first.send("1004")["RoleInfo"].text("RoleID"));

    now += 30;
    ASSERT_TRUE(succeeded(client.send("37002", says("免禮", newest + 1))));
    EXPECT_THAT(textsOf(first.send("37001", "ChatID=" + std::to_string(newest))),
                testing::ElementsAre("免禮", "朕%26=賞＋罰"));

    // The other players speak every two minutes.
    now += 120;
    EXPECT_EQ(first.send("37001", "ChatID=" + std::to_string(newest + 2))["AllChat"].size(), 1U);

    TestClient elsewhere{.host = first.host, .serverPath = "/game/2"};
    elsewhere.enterAs("遠帝");
    const auto far = textsOf(elsewhere.send("37001", "ChatID=0"));
    EXPECT_THAT(far, testing::Not(testing::Contains("免禮")));
    EXPECT_THAT(far, testing::Not(testing::Contains("朕%26=賞＋罰")));
}

TEST_F(Chat, AMessageIsHeldToTheLimitsAndTheCoolDown) {
    enterAsNewRole();
    // A full-width character counts as two of the 60 half-width places, so 31 of 朕 make 62 and are
    // too long, as are 61 of a. Empty and blank messages are refused too, and so are & and the
    // backslash.
    for (const std::string& refused : {std::string{}, std::string{"   "}, repeat("朕", 31), std::string{"a&b"},
                                       std::string{"a\\b"}, repeat("a", 61)}) {
        EXPECT_TRUE(isRefused("37002", says(refused))) << refused;
    }
    // Sixty pluses were typed as sixty half-width ones.
    ASSERT_TRUE(succeeded(client.send("37002", says(repeat("＋", 60)))));
    EXPECT_TRUE(isRefused("37002", says("再奏")));
    now += 18;
    ASSERT_TRUE(succeeded(client.send("37002", says(repeat("朕", 30)))));
    EXPECT_TRUE(isRefused("37002", "ChatID=0"));
}

}  // namespace
}  // namespace palace::realm
