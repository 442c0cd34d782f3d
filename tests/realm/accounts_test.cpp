/*
 * Talks to a running realm as a game client does, and checks the route, the accounts and the
 * sessions of roles. Account commands go through `client.userCentre`, game commands through
 * `client.send`, which speaks for a guid and a session. A refusal is an ordinary reply with a
 * `Stat` other than 1, so tests read the reply and do not wait for an error. Waits after wrong
 * passwords are measured by `now`, which a test moves forward by hand, in seconds.
 */
#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include <gmock/gmock.h>

#include "base/encoding.h"
#include "realm/realm_fixture.h"

namespace palace::realm {
namespace {

using Accounts = RealmTest;

TEST_F(Accounts, TheRouteLeadsToEveryService) {
    const auto route = JsonReader::parse(client.get("/iOSRoute/VrixCNIRoute2.aspx"), "route");
    ASSERT_EQ(route["url"].size(), 2U);
    EXPECT_EQ(route["url"].at(0).text("rankUrl"), client.host + "/game/1");
    EXPECT_EQ(route["url"].at(0).integer("openNotice"), 1);
    EXPECT_EQ(route["other"].text("userCenterUrl"), client.host + "/user");
    EXPECT_EQ(route["other"].number("ver"), tables().update.version);
    EXPECT_THAT(client.get(route["url"].at(0).text("noticeUrl").substr(client.host.size())),
                testing::HasSubstr("公告"));
    EXPECT_EQ(client.get("/appRoute/Vrix4Route1.aspx"), client.get("/iOSRoute/VrixCNIRoute1.aspx"));
}

TEST_F(Accounts, RegisterLogInAndChangeThePassword) {
    // Quote, semicolon and dashes have a meaning in SQL, and the password decodes to `a&b=c+d`,
    // whose signs have one in a form. Both have to arrive as plain text: the name is stored as
    // typed, and the fields are split before they are decoded.
    const std::string guid = client.userCentre("cmd=UC1000&UserName=o'neil;--&PassWord=a%26b%3Dc%2Bd").text("UCGuid");
    const JsonReader login = client.userCentre("cmd=UC1001&UserName=o'neil;--&PassWord=a%26b%3Dc%2Bd");
    EXPECT_EQ(login.text("UCGuid"), guid);
    EXPECT_EQ(login.integer("CanChangeUserName"), 0);

    // Among these are a taken name in either letter case, a name of 5 characters where 6 are the
    // least, a password of 21 where 20 are the most, a password equal to the name, and a rename of
    // an account that reported `CanChangeUserName` 0.
    for (const char* refused : {
             "cmd=UC1000&UserName=o'neil;--&PassWord=another",
             "cmd=UC1000&UserName=O'NEIL;--&PassWord=another",
             "cmd=UC1000&UserName=short&PassWord=another",
             "cmd=UC1000&UserName=請輸入6到20個字符賬號&PassWord=another",
             "cmd=UC1000&UserName=emperor&PassWord=123456789012345678901",
             "cmd=UC1000&UserName=emperor&PassWord=emperor",
             "cmd=UC1001&UserName=o'neil;--&PassWord=a",
             "cmd=UC1001&UserName=' OR 1 --&PassWord=a%26b%3Dc%2Bd",
             "cmd=UC1003&UserName=o'neil;--&OldPassWord=mistaken&NewPassWord=another",
             "cmd=UC1013&OldUserName=o'neil;--&OldPassWord=a%26b%3Dc%2Bd&NewUserName=emperor&NewPassWord=another",
             "cmd=UC9999",
             "",
         }) {
        EXPECT_EQ(client.userCentre(refused).integer("Stat"), 0) << refused;
    }

    EXPECT_TRUE(
        succeeded(client.userCentre("cmd=UC1003&UserName=o'neil;--&OldPassWord=a%26b%3Dc%2Bd&NewPassWord=jade-seal")));
    EXPECT_FALSE(succeeded(client.userCentre("cmd=UC1001&UserName=o'neil;--&PassWord=a%26b%3Dc%2Bd")));
    EXPECT_TRUE(succeeded(client.userCentre("cmd=UC1001&UserName=o'neil;--&PassWord=jade-seal")));
    EXPECT_EQ(client.userCentre("cmd=UC1001&UserName=O'Neil;--&PassWord=jade-seal").text("UCGuid"), guid)
        << "an account's name is the same in any letter case";

    realm.reset();
    // The realm leaves its log beside the file for the next start to fold in.
    std::ostringstream stored;
    for (const char* name : {"realm.db", "realm.db-wal"}) stored << std::ifstream{folder / name}.rdbuf();
    // Finding the name shows that the files were read and hold the account; without that, the
    // missing password below would prove nothing.
    EXPECT_NE(stored.str().find("o'neil"), std::string::npos);
    EXPECT_EQ(stored.str().find("jade-seal"), std::string::npos);
}

TEST_F(Accounts, WrongPasswordsForOneAccountAreSlowedAfterAFew) {
    client.userCentre("cmd=UC1000&UserName=emperor&PassWord=jade-seal");
    client.userCentre("cmd=UC1000&UserName=empress&PassWord=jade-seal");
    const auto logIn = [&](std::string_view name, std::string_view password) {
        return client.userCentre(fmt::format("cmd=UC1001&UserName={}&PassWord={}", name, password));
    };
    // The third failure starts a wait of 1 second, during which even the right password is turned
    // away. A guess after it is the fourth failure and makes the wait 2 seconds; a try turned away
    // in between does not lengthen it.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(logIn("emperor", "guessed").text("Message"), "賬號或密碼錯誤");
    EXPECT_EQ(logIn("emperor", "jade-seal").text("Message"), "密碼錯誤次數過多，請稍後再試");
    EXPECT_TRUE(succeeded(logIn("empress", "jade-seal"))) << "another account is not slowed";

    now += 1;
    EXPECT_FALSE(succeeded(logIn("emperor", "guessed")));
    now += 1;
    EXPECT_FALSE(succeeded(logIn("emperor", "jade-seal"))) << "each failure doubles the wait";
    now += 1;
    EXPECT_TRUE(succeeded(logIn("emperor", "jade-seal")));
    EXPECT_EQ(logIn("emperor", "guessed").text("Message"), "賬號或密碼錯誤") << "a success forgives";

    for (int i = 0; i < 3; ++i) logIn("empress", "guessed");
    now += 1;
    logIn("empress", "guessed");
    now += 2;
    logIn("empress", "guessed");  // the next try waits 4 s
    // The 4 seconds let the wait run out and the five minutes let the count lapse. Were it still
    // kept, this guess would be the sixth failure and the right password after it would be turned
    // away for 8 seconds.
    now += 4 + 5 * 60;
    EXPECT_EQ(logIn("empress", "guessed").text("Message"), "賬號或密碼錯誤");
    EXPECT_TRUE(succeeded(logIn("empress", "jade-seal"))) << "failures long past are forgotten";
}

TEST_F(Accounts, PasswordsAreHashedOutsideTheLockOfTheGame) {
    RealmOptions slow = options();
    slow.passwordCost = 16;  // a quarter of a second, or more under the sanitizers
    realm.reset();
    realm.emplace(slow, tables());
    client.host = realm->routeHost();
    enterAsNewRole();
    client.userCentre("cmd=UC1000&UserName=emperor&PassWord=jade-seal");

    using Clock = std::chrono::steady_clock;
    std::atomic<bool> isHashing = true;
    Clock::duration login{};
    // Declared after the variables it refers to, so it is joined before they go, even if the test
    // leaves early. `login` is read after `join` and needs no lock.
    std::jthread loggingIn{[&] {
        const auto begun = Clock::now();
        client.userCentre("cmd=UC1001&UserName=emperor&PassWord=jade-seal");
        login = Clock::now() - begun;
        isHashing = false;
    }};
    Clock::duration longestCommand{};
    // A copy, since the other thread is using `client`.
    TestClient player = client;
    for (int i = 0; i < 1000 && isHashing; ++i) {
        const auto begun = Clock::now();
        EXPECT_TRUE(succeeded(player.send("20002")));
        longestCommand = std::max(longestCommand, Clock::now() - begun);
    }
    loggingIn.join();
    // A lock held while hashing would make some command wait for about a whole login.
    EXPECT_LT(longestCommand, login / 2);
}

TEST_F(Accounts, AQuickAccountKeepsItsIdentityWhenBound) {
    const JsonReader quick = client.userCentre("cmd=UC1004");
    const std::string name = quick.text("UserName");
    const std::string password = quick.text("PassWord");
    const std::string quickLogin = fmt::format("cmd=UC1001&UserName={}&PassWord={}", name, password);
    EXPECT_EQ(client.userCentre(quickLogin).integer("CanChangeUserName"), 1);

    const JsonReader bound = client.userCentre(fmt::format(
        "cmd=UC1013&OldUserName={}&OldPassWord={}&NewUserName=emperor&NewPassWord=jade-seal", name, password));
    EXPECT_EQ(bound.text("UCGuid"), quick.text("UCGuid"));
    EXPECT_FALSE(succeeded(client.userCentre(quickLogin)));
    EXPECT_EQ(client.userCentre("cmd=UC1001&UserName=emperor&PassWord=jade-seal").integer("CanChangeUserName"), 0);
}

TEST_F(Accounts, OneRoleOnEachServerWithANameOfItsOwn) {
    enterAsNewRole();
    EXPECT_EQ(client.send("1000").text("RoleName"), "新帝");
    EXPECT_TRUE(isRefused("1001", "RoleName=second"));

    TestClient rival{.host = client.host, .guid = client.userCentre("cmd=UC1004").text("UCGuid")};
    // Taken, empty, too long, and names that some cannot read or tell from others: controls, a zero-width space, a
    // direction override, a variation selector, a blank and characters that the game's fonts lack.
    for (const char* name : {"新帝", "", "一二三四五六七八九", "a\nb", "\xff", "新帝\u200b", "\u202e帝新", "新\ufe0f帝",
                             "新\u3000帝", "新\U00013000帝", "新\U000F0000"}) {
        EXPECT_FALSE(succeeded(rival.send("1001", "RoleName=" + urlEscape(name)))) << name;
    }
    // None of the refusals left a role behind. Eight characters then pass where nine failed,
    // though they take 24 bytes.
    EXPECT_EQ(rival.send("1000").text("RoleName"), "");
    EXPECT_FALSE(succeeded(rival.send("1004")));
    EXPECT_TRUE(succeeded(rival.send("1001", "RoleName=" + urlEscape("一二三四五六七八"))));

    // Roles and names belong to one server: the same account has none here, and a name taken on
    // the first is free.
    client.serverPath = "/game/2";
    EXPECT_EQ(client.send("1000").text("RoleName"), "");
    EXPECT_TRUE(succeeded(client.send("1001", "RoleName=" + urlEscape("新帝"))));
}

TEST_F(Accounts, OnlyTheLatestSessionOfTheRoleCounts) {
    enterAsNewRole();
    TestClient stale = client;
    client.send("1004");
    EXPECT_EQ(stale.send("20002").integer("Stat"), -100);
    stale.session = "";
    EXPECT_EQ(stale.send("20002").integer("Stat"), -100);

    // Now the session is a newer one but of another role, so it does not go with this guid.
    stale.enterAs("鄰國");
    stale.guid = client.guid;
    EXPECT_EQ(stale.send("20002").integer("Stat"), -100);

    look();
    EXPECT_TRUE(succeeded(client.send("20002")));
}

}  // namespace
}  // namespace palace::realm
