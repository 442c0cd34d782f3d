/*
 * Walks a role through a boss fight that is open from 11:00 to 13:00, on the test's own clock. The
 * fixture starts at 08:00, so each test adds hours to `now` before the replies change. Command
 * 35001 answers before the opening, while 35004 waits for it.
 */
#include <gmock/gmock.h>

#include "realm/realm_fixture.h"

namespace palace::realm {
namespace {

constexpr Seconds hour = 3600;

class Pirates : public RealmTest {
protected:
    Pirates() { enterAsVeteran(); }
};

TEST_F(Pirates, TheBossComesAtElevenAndTakesOnlyTheLineupsOwnTotals) {
    const JsonReader page = client.send("35001");
    EXPECT_EQ(page.text("BeginTime"), "2026-03-05 11:00:00");
    EXPECT_EQ(page.text("EndTime"), "2026-03-05 13:00:00");
    EXPECT_EQ(page.integer("MinPirateGrade"), 20);
    EXPECT_EQ(page.integer("IsKilled"), 0);
    EXPECT_TRUE(isRefused("35004"));
    // 08:00 plus three hours is 11:00 sharp, so the opening second already counts.
    now += 3 * hour;
    const JsonReader field = client.send("35004");
    EXPECT_TRUE(succeeded(field));
    EXPECT_DOUBLE_EQ(field.number("Percent"), 1);
    EXPECT_EQ(field.amount("Relive"), 5);
    EXPECT_FALSE(field.has("HarmTime"));
    EXPECT_TRUE(isRefused("35005", "Attack=1&Defense=1&Blood=1"));
    EXPECT_TRUE(isRefused("35006", "Attack=1&Defense=1&Blood=1"));
}

TEST_F(Pirates, PrizeBandsCoverEveryPlaceAfterTheKillRowAndWaitForTheEnd) {
    now += 3 * hour;
    const JsonReader prizes = client.send("35002");
    const auto rows = prizes["Rewards"].elements();
    ASSERT_GE(rows.size(), 2U);
    EXPECT_EQ(rows[0].at(0).integer(), 0);
    int next = 1;
    for (std::size_t index = 1; index < rows.size(); ++index) {
        // Column 1 is the first place of a band and column 2 the last, so bands of 1 to 1 and 2 to
        // 5 would leave `next` at 6; a gap or an overlap fails here.
        EXPECT_EQ(rows[index].at(1).integer(), next);
        next = rows[index].at(2).integer() + 1;
    }
    EXPECT_GT(next, 100'000);
    EXPECT_EQ(prizes.integer("RoleRank"), 0);
    EXPECT_TRUE(isRefused("35007", "TypeId=1"));
    EXPECT_TRUE(isRefused("35007", "TypeId=2"));
    now += 2 * hour;
    EXPECT_EQ(client.send("35001").integer("IsKilled"), 1) << "the other players kill it by 12:30";
    EXPECT_TRUE(isRefused("35007", "TypeId=0")) << "only the killer";
    EXPECT_TRUE(isRefused("35007", "TypeId=1")) << "only the ranked";
}

}  // namespace
}  // namespace palace::realm
