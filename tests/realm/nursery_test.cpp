#include <fmt/format.h>
#include <gmock/gmock.h>

#include "realm/realm_fixture.h"

namespace palace::realm {
namespace {

/// A veteran whose heroine has just given birth to a princess of two stars, aptitude 2, in seat 1.
class RealmNursery : public RealmTest {
protected:
    void SetUp() override {
        enterAsVeteran();
        heroine = look("4001")["BeautyList"].at(0).at(0).amount();
        for (int gift = 0; gift < 3; ++gift) {
            ASSERT_TRUE(succeeded(client.send("4005", "PalacePos=1&Type=-10&Num=10&AddIntinacy=30")));
            now += 300;
        }
        const JsonReader birth = client.send(
            "4006", fmt::format("BeautyID={}&Level=2&Experience=30&SeatID=1&IsBirth=1&ImageID=3&Star=2&Sex=2&"
                                "Aptitude=2&Att=48",
                                heroine));
        ASSERT_TRUE(succeeded(birth));
        prince = birth.amount("PrinceID");
    }

    JsonReader childRow() {
        for (const JsonReader& row : look("29001")["ChildrenList"].elements()) {
            if (row.at(0).amount() == prince) return row;
        }
        throw std::logic_error{"the child is gone"};
    }
    JsonReader seatRow() { return look()["ChildrenSeats"].at(0); }
    std::string speedUp(std::string_view payment) {
        return fmt::format("BeautyID={}&PrinceID={}&{}", heroine, prince, payment);
    }

    Amount heroine = 0;
    Amount prince = 0;
};

TEST_F(RealmNursery, AChildGrowsFromBirthToEnnoblement) {
    // An hour of childhood: one item of an hour, or 20 gold.
    EXPECT_TRUE(isRefused("6003", "SeatID=1&Name=長平&Type=1"));
    EXPECT_TRUE(isRefused("6006", speedUp("GoodsType=-10&GoodsNum=19")));
    EXPECT_TRUE(isRefused("6006", speedUp("GoodsType=4&GoodsNum=2")));
    EXPECT_TRUE(
        isRefused("6006", fmt::format("BeautyID={}&PrinceID={}&GoodsType=-10&GoodsNum=20", heroine + 1, prince)));
    const Amount gold = roleInfo("Gold");
    ASSERT_TRUE(succeeded(client.send("6006", speedUp("GoodsType=-10&GoodsNum=20"))));
    EXPECT_EQ(roleInfo("Gold"), gold - 20);
    EXPECT_EQ(childRow().at(6).text(), "2026-03-05 07:15:00");  // born at 08:15, an hour of childhood taken off
    EXPECT_TRUE(isRefused("6006", speedUp("GoodsType=-10&GoodsNum=20")));

    // Taken by an ennobled child; "&" refused; "%", "+" and "=" stored as typed.
    EXPECT_TRUE(isRefused("6003", "SeatID=1&Name=%E6%89%BF%E4%B9%BE&Type=1"));
    EXPECT_TRUE(isRefused("6003", "SeatID=1&Name=a%26b&Type=1"));
    EXPECT_TRUE(isRefused("6003", "SeatID=1&Name=abcdefghijklmnopq&Type=1"));
    EXPECT_TRUE(isRefused("6003", "SeatID=1&Name=50%25&Type=4"));
    // A blank would give a second name that differs from a taken one by the blank alone.
    EXPECT_TRUE(isRefused("6003", "SeatID=1&Name=%E6%89%BF%20%E4%B9%BE&Type=1"));
    now += 60;
    ASSERT_TRUE(succeeded(client.send("6003", "SeatID=1&Name=50%25%2B%3D&Type=2")));
    EXPECT_EQ(childRow().at(2).text(), "50%+=");
    EXPECT_EQ(seatRow().dump(), fmt::format(R"([{},"2026-03-05 08:16:00",5,0,2])", prince));

    // Star 2 gains 2, 4 or 6 a play, with ten minutes between. A play does the day's task of type 5.
    EXPECT_TRUE(isRefused("31002", "Type=5&Level=1"));
    EXPECT_TRUE(isRefused("6004", "SeatID=1&Att=3&Type=1"));
    const Amount diplomacy = look().amount("Diplomacy");
    const JsonReader played = client.send("6004", "SeatID=1&Att=6&Type=3");
    ASSERT_TRUE(succeeded(played));
    EXPECT_EQ(played.amount("Diplomacy"), diplomacy + 2);
    EXPECT_TRUE(succeeded(client.send("31002", "Type=5&Level=1")));
    EXPECT_TRUE(isRefused("6004", "SeatID=1&Att=6&Type=3"));
    now += 598;
    ASSERT_TRUE(succeeded(client.send("6004", "SeatID=1&Att=2&Type=1")));
    EXPECT_EQ(childRow().at(5).integer(), 56);
    EXPECT_EQ(seatRow().at(2).integer(), 3);

    // Juvenile for an hour from the naming. 56 and the bonus of 24 make 80: the sixth rank, 20 and 80.
    const std::string ennoble = fmt::format(
        "SeatID=1&Knighthood=6&BeautyID={}&BeautyLv=0&BeautyExp=0&BeautyAtt=0&AddPros=100&ExAtt=80", heroine);
    EXPECT_TRUE(isRefused("6005", ennoble));
    now += 3600 - 598 + 2;  // two seconds past the end, beyond what the clocks may differ by
    EXPECT_TRUE(isRefused("6004", "SeatID=1&Att=2&Type=1"));
    EXPECT_TRUE(isRefused("6005", fmt::format("SeatID=1&Knighthood=5&BeautyID={}&BeautyLv=0&BeautyExp=0&"
                                              "BeautyAtt=0&AddPros=100&ExAtt=80",
                                              heroine)));
    const Amount prosperity = look().amount("Prosperity");
    EXPECT_TRUE(isRefused("31002", "Type=17&Level=1"));
    ASSERT_TRUE(succeeded(client.send("6005", ennoble)));
    EXPECT_TRUE(succeeded(client.send("31002", "Type=17&Level=1")));
    EXPECT_EQ(look().amount("Prosperity"), prosperity + 100);
    EXPECT_EQ(childRow().at(5).integer(), 80);
    EXPECT_EQ(childRow().at(8).integer(), 6);
    EXPECT_EQ(seatRow().at(0).integer(), 0);
    EXPECT_TRUE(isRefused("6005", ennoble));
}

TEST_F(RealmNursery, AnItemTakesAnHourOffTheChildhood) {
    const Amount items = itemCount(4);
    ASSERT_GT(items, 0);
    ASSERT_TRUE(succeeded(client.send("6006", speedUp("GoodsType=4&GoodsNum=1"))));
    EXPECT_EQ(itemCount(4), items - 1);
    EXPECT_TRUE(succeeded(client.send("6003", "SeatID=1&Name=長平&Type=1")));
}

TEST_F(RealmNursery, SeatsAreBoughtUpToWhatTheKingLevelAllowsAtTheirPrices) {
    // Level 40 without VIP meets four rows.
    EXPECT_TRUE(isRefused("6002", "Gold=49"));
    const Amount gold = roleInfo("Gold");
    for (const Amount price : {50, 100, 200}) {
        const JsonReader reply = client.send("6002", fmt::format("Gold={}", price));
        ASSERT_TRUE(succeeded(reply)) << price;
        EXPECT_EQ(reply.text("Time"), "2026-03-05 08:15:00");
    }
    EXPECT_EQ(roleInfo("Gold"), gold - 350);
    EXPECT_EQ(look()["ChildrenSeats"].size(), 4U);
    EXPECT_EQ(look()["ChildrenSeats"].at(3).dump(), R"([0,"",5,"2026-03-05 08:15:00",0])");
    EXPECT_TRUE(isRefused("6002", "Gold=400"));
}

}  // namespace
}  // namespace palace::realm
