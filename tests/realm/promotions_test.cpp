/*
 * Exercises three kinds of sale: a monthly rebate on bought gold, a list of limited offers, and
 * VIP packs. Each test sets or picks a role with the right means, reads the listing, then buys or
 * claims from it. Moving `now` shows which limits lapse: a day renews the offers and the daily
 * pack, and a new month the rebate.
 */
#include <gmock/gmock.h>

#include "realm/realm_fixture.h"

namespace palace::realm {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Promotions : public RealmTest {
protected:
    JsonReader rebate() { return look("18001"); }
    JsonReader offers() { return look("21001"); }
    // Takes the id from the list as it stands at the call, so id and place agree: place 2 gives
    // "LimitedID=103&Pos=2" for the first list. A string kept over a refresh goes stale.
    std::string buyOffer(int pos) {
        return fmt::format("LimitedID={}&Pos={}",
                           offers()["GoodsList"].at(static_cast<std::size_t>(pos)).at(0).integer(), pos);
    }
};

TEST_F(Promotions, ARebateTierIsClaimedOnceTheGoldBoughtThisMonthReachesIt) {
    // Set before `enterAs`, because it decides how the role created there begins.
    start = RoleStart::Patron;
    client.enterAs("貴客");
    const JsonReader event = rebate();
    EXPECT_EQ(event["Recharge"].at(0).text(), "2026-03-01 00:00:00");
    EXPECT_EQ(event["Recharge"].at(1).text(), "2026-04-01 00:00:00");
    EXPECT_THAT(event["Recharge"].at(3).integers(), ElementsAre(60, 300, 1000, 3000, 6480));
    // A gift's row carries its name and description.
    EXPECT_EQ(event["Recharge"].at(4).at(0).at(2).dump(), R"([7,2,1,"珍寶禮盒","開啟後可獲得元寶、銀兩與隨機道具。"])");
    EXPECT_EQ(event.amount("BuyGoldCount"), 60);

    // The 60 gold bought reaches the first tier of 60 but not the second of 300, and levels count
    // from 1, so 0 names no tier.
    EXPECT_TRUE(isRefused("18006", "Level=2"));
    EXPECT_TRUE(isRefused("18006", "Level=0"));
    const Amount silver = roleInfo("Silver");
    const JsonReader claimed = client.send("18006", "Level=1");
    ASSERT_TRUE(succeeded(claimed));
    EXPECT_EQ(claimed["GameObject"].size(), 3U);
    EXPECT_EQ(roleInfo("Silver"), silver + 20000);
    // This lists the levels claimed, unlike `BuyStatus` in the offers, which has a 0 or 1 for each
    // place.
    EXPECT_THAT(rebate()["GotStatus"].integers(), ElementsAre(1));
    EXPECT_TRUE(isRefused("18006", "Level=1"));

    // Next month's event starts afresh, from the gold bought by then.
    now += 30 * day;
    // 5 March plus 30 days is 4 April, which falls in the next window.
    EXPECT_EQ(rebate()["Recharge"].at(0).text(), "2026-04-01 00:00:00");
    EXPECT_EQ(rebate().amount("BuyGoldCount"), 0);
    EXPECT_THAT(rebate()["GotStatus"].integers(), IsEmpty());
    EXPECT_TRUE(isRefused("18006", "Level=1"));
}

TEST_F(Promotions, ALimitedOfferIsSoldOnceAtItsListedPriceUntilTheOffersAreRefreshed) {
    enterAsVeteran();
    const JsonReader listed = offers();
    ASSERT_EQ(listed["GoodsList"].size(), 5U);
    EXPECT_THAT(listed["BuyStatus"].integers(), ElementsAre(0, 0, 0, 0, 0));
    // Id, a field not read, kind, id, count, price, currency, and a gift's name and description.
    EXPECT_EQ(listed["GoodsList"].at(2).dump(), R"([103,0,2,57,5,50000,2,"",""])");

    const Amount silver = roleInfo("Silver");
    const Amount held = itemCount(57);
    ASSERT_TRUE(succeeded(client.send("21002", buyOffer(2))));
    EXPECT_EQ(roleInfo("Silver"), silver - 50000);
    EXPECT_EQ(itemCount(57), held + 5);
    EXPECT_THAT(offers()["BuyStatus"].integers(), ElementsAre(0, 0, 1, 0, 0));
    EXPECT_TRUE(isRefused("21002", buyOffer(2)));

    // An id that is not the one listed at that place, as after a refresh, is answered with -99.
    EXPECT_EQ(client.send("21002", "LimitedID=101&Pos=2").integer("Stat"), -99);
    // The five offers stand at places 0 to 4, so place 5 is past the end and gets -99 too.
    EXPECT_EQ(client.send("21002", "LimitedID=106&Pos=5").integer("Stat"), -99);
    // Built before the day passes, so that it still carries an id of the old list.
    const std::string before = buyOffer(0);
    now += day;
    EXPECT_EQ(client.send("21002", before).integer("Stat"), -99);
    EXPECT_THAT(offers()["BuyStatus"].integers(), ElementsAre(0, 0, 0, 0, 0));
}

TEST_F(Promotions, ALimitedOfferNeedsItsPriceAndAGiftComesWithItsName) {
    start = RoleStart::Pauper;
    client.enterAs("窮君");
    EXPECT_TRUE(isRefused("21002", buyOffer(1))) << "88 gold of 20";
    // Each `enterAs` takes a new account, so the second role starts with its own gold.
    start = RoleStart::Graduate;
    client.enterAs("新帝");
    ASSERT_TRUE(succeeded(client.send("21002", buyOffer(1))));
    EXPECT_THAT(look("5001")["DynamicGift"].dump(),
                testing::HasSubstr(R"([2,1,"珍寶禮盒","開啟後可獲得元寶、銀兩與隨機道具。"])"));
}

TEST_F(Promotions, AVipPackNeedsItsLevelAndOneForAllIsSoldOnceADay) {
    start = RoleStart::Patron;
    client.enterAs("貴客");
    const JsonReader packs = look("31001")["GiftPacks"];
    ASSERT_EQ(packs.size(), 4U);
    EXPECT_EQ(packs.at(2).dump(), R"([3,"鴻運禮包","鎏金寶箱與培養丹，助陛下早成霸業。",600,3])");
    // The last column of the row above is the VIP level needed, which this role lacks.
    EXPECT_TRUE(isRefused("31003", "Type=3")) << "VIP 3";
    EXPECT_TRUE(isRefused("31003", "Type=9"));

    const Amount gold = roleInfo("Gold");
    const JsonReader bought = client.send("31003", "Type=2");
    ASSERT_TRUE(succeeded(bought));
    EXPECT_EQ(bought.amount("Gold"), gold - 200);
    ASSERT_TRUE(succeeded(client.send("31003", "Type=2"))) << "no daily limit";

    ASSERT_TRUE(succeeded(client.send("31003", "Type=1")));
    EXPECT_TRUE(isRefused("31003", "Type=1"));
    now += day;
    EXPECT_TRUE(succeeded(client.send("31003", "Type=1")));
}

}  // namespace
}  // namespace palace::realm
