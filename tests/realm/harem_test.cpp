/*
 * Follows the harem of a veteran: opening palaces, upgrading them with a builder, interacting with
 * the heroine, and the favour that gives a child. The client states prices and results itself, so
 * each test first sends values slightly off and expects a refusal, then sends the right ones and
 * checks what was taken and given. Waits are passed by moving the clock.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "realm/realm_fixture.h"

namespace palace::realm {
namespace {

class RealmHarem : public RealmTest {
protected:
    void SetUp() override {
        enterAsVeteran();
        // Her key is given by the realm, so it is read after entering and not written into the
        // tests.
        heroine = look("4001")["BeautyList"].at(0).at(0).amount();
    }

    // Positions count from 1 and the list from 0. Every call loads the harem again, so a row shows
    // the state at that moment and not that of an earlier reply.
    JsonReader palaceRow(std::size_t position) { return look("4001")["PalaceList"].at(position - 1); }
    JsonReader heroineRow() { return look("4001")["BeautyList"].at(0); }
    JsonReader interact(std::string_view fields) { return client.send("4005", fmt::format("PalacePos=1&{}", fields)); }

    Amount heroine = 0;
};

TEST_F(RealmHarem, OpensTheNextPalaceAtItsPriceInSilverOrGold) {
    const Amount silver = roleInfo("Silver");
    // One silver short, both currencies at once, one gold short, and a kind of payment that does
    // not exist. TypeID 0 pays in silver and 1 in gold.
    for (const char* fields : {"Gold=0&Silver=59999&TypeID=0", "Gold=100&Silver=60000&TypeID=0",
                               "Gold=99&Silver=0&TypeID=1", "Gold=0&Silver=60000&TypeID=2"}) {
        EXPECT_TRUE(isRefused("4003", fields)) << fields;
    }
    ASSERT_TRUE(succeeded(client.send("4003", "Gold=0&Silver=60000&TypeID=0")));
    EXPECT_EQ(roleInfo("Silver"), silver - 60000);
    // The veteran begins with three palaces, so the new one is the fourth, at level 1 with nobody
    // in it.
    EXPECT_EQ(palaceRow(4).dump(), "[4,1,0,3,0]");

    const Amount gold = roleInfo("Gold");
    ASSERT_TRUE(succeeded(client.send("4003", "Gold=150&Silver=0&TypeID=1")));
    EXPECT_EQ(roleInfo("Gold"), gold - 150);
    // The seventh site asks for king level 50.
    ASSERT_TRUE(succeeded(client.send("4003", "Gold=200&Silver=0&TypeID=1")));
    EXPECT_TRUE(isRefused("4003", "Gold=250&Silver=0&TypeID=1"));
}

TEST_F(RealmHarem, AnUpgradeTakesItsSilverAndBuilderAndEndsOnlyWhenItsTimeHasRun) {
    const Amount silver = roleInfo("Silver");
    // One short of the price, then a second builder whom the role does not have, then an end to
    // work that was never begun.
    EXPECT_TRUE(isRefused("4004", "CostCredits=1999&QueueID=1&PalacePos=1&AddLevel=1"));
    EXPECT_TRUE(isRefused("4004", "CostCredits=2000&QueueID=2&PalacePos=1&AddLevel=1"));
    EXPECT_TRUE(isRefused("4010", "QueueID=1"));
    ASSERT_TRUE(succeeded(client.send("4004", "CostCredits=2000&QueueID=1&PalacePos=1&AddLevel=1")));
    EXPECT_EQ(roleInfo("Silver"), silver - 2000);
    EXPECT_EQ(look("4001")["BuilderList"].dump(), R"([[1,1,"2026-03-05 08:00:00"]])");
    // The builder is busy, and the palace has its upgrade.
    EXPECT_TRUE(isRefused("4004", "CostCredits=9000&QueueID=1&PalacePos=3&AddLevel=1"));

    // The upgrade takes 60 seconds: at 57 it is too early even with the two seconds of grace, at
    // 58 it is not.
    now += 57;
    EXPECT_TRUE(isRefused("4010", "QueueID=1"));
    now += 1;  // within two seconds of the end, as the client's clock may run ahead
    ASSERT_TRUE(succeeded(client.send("4010", "QueueID=1")));
    EXPECT_EQ(palaceRow(1).at(1).integer(), 2);
    EXPECT_EQ(look("4001")["BuilderList"].at(0).at(1).integer(), 0);
    // The first finish has freed the builder, so the same upgrade cannot add a second level.
    EXPECT_TRUE(isRefused("4010", "QueueID=1"));
}

TEST_F(RealmHarem, InteractionsArePaidAsTheTablesSayWithACooldownAndThreeADay) {
    const Amount silver = roleInfo("Silver");
    const Amount gold = roleInfo("Gold");
    // Each is wrong in its price, its gain or its means: 11 intimacy where the free kind gives 10,
    // 4999 silver for 5000, an item that does not serve, and 9 gold for 10.
    for (const char* fields : {"Type=-1&AddIntinacy=11", "Type=-2&Num=4999&AddIntinacy=20",
                               "Type=3&Num=1&AddIntinacy=30", "Type=-10&Num=9&AddIntinacy=30"}) {
        EXPECT_TRUE(isRefused("4005", fmt::format("PalacePos=1&{}", fields))) << fields;
    }
    EXPECT_TRUE(isRefused("4005", "PalacePos=2&Type=-1&AddIntinacy=10"));  // nobody lives there

    ASSERT_TRUE(succeeded(interact("Type=-1&AddIntinacy=10")));
    EXPECT_TRUE(isRefused("4005", "PalacePos=1&Type=-1&AddIntinacy=10"));
    // The load tells a client that has just started what is left of the wait.
    now += 100;
    EXPECT_EQ(palaceRow(1).at(4).integer(), 200);
    // With the 100 before, this makes 298 of the 300 seconds, the earliest moment that is
    // accepted.
    now += 198;
    ASSERT_TRUE(succeeded(interact("Type=-2&Num=5000&AddIntinacy=20")));
    now += 300;
    ASSERT_TRUE(succeeded(interact("Type=-10&Num=10&AddIntinacy=30")));
    now += 300;
    // The wait has run out, so this refusal comes from the limit of three a day.
    EXPECT_TRUE(isRefused("4005", "PalacePos=1&Type=-1&AddIntinacy=10"));

    EXPECT_EQ(roleInfo("Silver"), silver - 5000);
    EXPECT_EQ(roleInfo("Gold"), gold - 10);
    // The three gains add up: 10 + 20 + 30.
    EXPECT_EQ(heroineRow().at(7).integer(), 60);
    EXPECT_EQ(palaceRow(1).at(3).integer(), 0);

    now += day;
    ASSERT_TRUE(succeeded(interact("Type=-1&AddIntinacy=10")));
    // Not 70: the intimacy of the day before is gone, and only today's 10 counts.
    EXPECT_EQ(heroineRow().at(7).integer(), 10);
}

TEST_F(RealmHarem, AFavourOfNinetyIntimacyMustGiveTheChildThatTheTablesAllow) {
    EXPECT_TRUE(isRefused("4006", fmt::format("BeautyID={}&IsBirth=0&Level=1&Experience=0&SeatID=1", heroine)));
    const Amount gifts = look()["GoodsInfo"].at(1).amount();
    // Pays with the gift item while the stock counted before lasts, then with 10 gold; either adds
    // 30. With one item in stock, the first round uses it and the other two cost gold, and all
    // three reach the 90 that a favour needs.
    for (int gift = 0; gift < 3; ++gift) {
        ASSERT_TRUE(
            succeeded(interact(gifts > gift ? "Type=2&Num=1&AddIntinacy=30" : "Type=-10&Num=10&AddIntinacy=30")));
        now += 300;
    }
    ASSERT_EQ(heroineRow().at(3).integer(), 1);
    ASSERT_EQ(heroineRow().at(4).integer(), 0);
    // From level 1 with no experience, one favour must lead to exactly level 2 with 30. The client
    // states that result, and the realm holds it to it.
    const std::string favour = fmt::format("BeautyID={}&Level=2&Experience=30&SeatID=1", heroine);
    const std::string child = "ImageID=3&Star=2&Sex=2&Aptitude=2&Att=48";
    // In turn: no birth, one point too much experience, too many stars, an image that does not
    // fit, a wrong attribute, and a seat that the child cannot have. None may spend the intimacy,
    // or the favour below would fail.
    for (const std::string& fields :
         {favour + "&IsBirth=0", fmt::format("BeautyID={}&Level=2&Experience=31&SeatID=1&IsBirth=1&{}", heroine, child),
          favour + "&IsBirth=1&ImageID=3&Star=6&Sex=2&Aptitude=2&Att=48",
          favour + "&IsBirth=1&ImageID=6&Star=2&Sex=2&Aptitude=2&Att=48",
          favour + "&IsBirth=1&ImageID=3&Star=2&Sex=2&Aptitude=2&Att=40",
          fmt::format("BeautyID={}&Level=2&Experience=30&SeatID=2&IsBirth=1&{}", heroine, child)}) {
        EXPECT_TRUE(isRefused("4006", fields)) << fields;
    }
    const Amount diplomacy = look().amount("Diplomacy");
    const JsonReader reply = client.send("4006", favour + "&IsBirth=1&" + child);
    ASSERT_TRUE(succeeded(reply));
    EXPECT_EQ(reply.integer("Diplomacy"), diplomacy + 10);
    const Amount prince = reply.amount("PrinceID");

    EXPECT_EQ(heroineRow().at(3).integer(), 2);
    EXPECT_EQ(heroineRow().at(7).integer(), 0);
    // The child is recorded twice, with the mother and in the first seat, and both must hold the
    // key from the reply.
    EXPECT_THAT(heroineRow().at(6).dump(), testing::HasSubstr(std::to_string(prince)));
    EXPECT_EQ(look()["ChildrenSeats"].at(0).at(0).amount(), prince);
    // Spent: no intimacy is left for another.
    EXPECT_TRUE(isRefused("4006", fmt::format("BeautyID={}&IsBirth=0&Level=2&Experience=30", heroine)));
}

}  // namespace
}  // namespace palace::realm
