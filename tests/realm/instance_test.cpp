/*
 * Plays a day's instance fights as a client would: 28001 shows the stage, 28006 starts a fight and
 * 28007 books the rows it won. The tests move the shared clock now to get in and out of the
 * opening hours, so each first fight that should succeed comes after a step of 90 minutes. A last
 * test collects the silver of the defence reports.
 */
#include "realm/realm_fixture.h"

namespace palace::realm {
namespace {

class Instance : public RealmTest {
protected:
    /// What the client sends back for a fight that the reply to 28006 started.
    static std::string wonRows(const JsonReader& started) {
        // GetID counts places in Award from 1, so a reply with GetID [2,5] sends back the rows at
        // 1 and 4. A size above 1 means that a row already follows the bracket and a comma is due.
        std::string rows = "[";
        for (const JsonReader& pick : started["GetID"].elements()) {
            if (rows.size() > 1) rows += ",";
            rows += started["Award"].at(static_cast<std::size_t>(pick.integer() - 1)).dump();
        }
        return "GoodsData=" + rows + "]&IsNotice=0";
    }
};

TEST_F(Instance, AFightStartsOnlyInAWindowAndItsWonRowsAreBookedOnce) {
    enterAsVeteran();
    const JsonReader stage = client.send("28001");
    EXPECT_EQ(stage.integer("Level"), 1);
    EXPECT_EQ(stage.integer("Times"), 3);
    EXPECT_EQ(stage["Opponent"].at(0).size(), 6);
    EXPECT_EQ(stage["OpenTime"].size(), 2);
    EXPECT_EQ(stage["OpenTime"].at(0).at(0).text(), "2026-03-05 09:00:00");
    EXPECT_TRUE(isRefused("28006"));  // 08:00
    EXPECT_TRUE(isRefused("28007", "GoodsData=[]&IsNotice=0"));

    // This makes it 09:30, half an hour into the window that opens at 09:00.
    now += 90 * minute;
    const JsonReader started = client.send("28006");
    ASSERT_TRUE(succeeded(started));
    EXPECT_EQ(started["Award"].size(), 6);
    EXPECT_EQ(started["GetID"].size(), 2);
    // Neither refusal may use up the fight, since the true rows are still booked after them.
    EXPECT_TRUE(isRefused("28007", "GoodsData=[[5,0,100000]]&IsNotice=0"));
    EXPECT_TRUE(isRefused("28007", "GoodsData=[]&IsNotice=0"));
    const JsonReader reported = client.send("28007", wonRows(started));
    ASSERT_TRUE(succeeded(reported));
    EXPECT_EQ(reported["GameObject"].size(), 2);
    EXPECT_TRUE(isRefused("28007", wonRows(started)));

    const JsonReader next = client.send("28001");
    EXPECT_EQ(next.integer("Level"), 2);
    EXPECT_EQ(next.integer("Times"), 2);
    EXPECT_EQ(client.send("28004")["Report"].at(0).size(), 5);
}

TEST_F(Instance, TriesRunOutForTheDay) {
    enterAsVeteran();
    now += 90 * minute;
    // No fight is reported here, so the starts alone spend the three tries.
    for (int fight = 0; fight < 3; ++fight) EXPECT_TRUE(succeeded(client.send("28006")));
    EXPECT_TRUE(isRefused("28006"));
    now += day;
    EXPECT_EQ(client.send("28001").integer("Times"), 3);
}

TEST_F(Instance, AKingBelowTheLevelMayNotFight) {
    enterAsNewRole();
    // The hour is one at which a veteran may fight, so the refusal comes from the role and not
    // from the clock.
    now += 90 * minute;
    EXPECT_TRUE(isRefused("28006"));
}

TEST_F(Instance, DefenceSilverIsCollectedOnceAndTheLostReportsStay) {
    enterAsVeteran();
    const JsonReader reports = client.send("19001")["Report"];
    ASSERT_EQ(reports.size(), 7);
    Amount held = 0;
    std::size_t lost = 0;
    for (const JsonReader& report : reports.elements()) {
        held += report.at(1).amount();
        lost += report.at(1).amount() == 0 ? 1 : 0;
    }
    // With nothing held, the silver check below would pass without any payment.
    ASSERT_GT(held, 0);
    const Amount silver = roleInfo("Silver");
    EXPECT_TRUE(succeeded(client.send("19002")));
    EXPECT_EQ(roleInfo("Silver"), silver + held);
    // Collecting removes the reports that paid and keeps those with 0 silver, which leave a second
    // collection nothing to take.
    EXPECT_EQ(client.send("19001")["Report"].size(), lost);
    EXPECT_TRUE(isRefused("19002"));
}

}  // namespace
}  // namespace palace::realm
