// The realm holds each figure that the client works out to what the tables allow.
#include <fmt/format.h>

#include "realm/realm_fixture.h"

namespace palace::realm {
namespace {

class Bounds : public RealmTest {
protected:
    void expectOnly(std::string_view cmd, std::initializer_list<std::string_view> refused,
                    std::initializer_list<std::string_view> accepted) {
        for (const std::string_view fields : refused) EXPECT_TRUE(isRefused(cmd, fields)) << fields;
        for (const std::string_view fields : accepted) EXPECT_TRUE(succeeded(client.send(cmd, fields))) << fields;
    }
};

TEST_F(Bounds, ALevyYieldsARollOfTheLevelDoubledOrTripledAtMost) {
    enterAsNewcomer();
    ASSERT_EQ(roleInfo("KingLv"), 1);  // rolls of 1,000 to 1,500 silver, with no science
    const Amount silver = roleInfo("Silver");
    expectOnly(
        "2003",
        {"Silver=999", "Silver=1501", "Silver=2001", "Silver=3001", "Silver=4503", "Silver=1000000000", "Silver=0"},
        {"Silver=1000", "Silver=1500", "Silver=2002", "Silver=4500"});
    EXPECT_EQ(roleInfo("Silver"), silver + 1000 + 1500 + 2002 + 4500);
}

TEST_F(Bounds, AForcedLevyMultipliesTheRollByFiveToNine) {
    enterAsNewcomer();
    const auto paid = [](int silver) { return fmt::format("Silver={}&GoodsType=-10&GoodsNum=10", silver); };
    expectOnly("2004", {paid(4004), paid(4999), paid(15000), paid(13501), paid(1500), paid(1000000000)},
               {paid(5000), paid(13500)});
}

TEST_F(Bounds, AReportedStrengthIsTheLineupsAsTheRealmWorksItOut) {
    enterAsVeteran();  // whose lineup and beauties come to a strength of 24,197
    expectOnly("10003", {"Power=24196", "Power=24198", "Power=0", "Power=1000000000"}, {"Power=24197"});
}

TEST_F(Bounds, AFeedComesToTheLevelExperienceAndAttributesOfWhatWasFed) {
    enterAsVeteran();
    // Minister 43 stands at level 29 with no experience, and needs 1,430 for level 30 and 1,520 more for 31. Three
    // pills of 500 take him to level 30 with 70 over, where he has 857 attack, 340 defence and 1,389 troops.
    const auto fed = [](int pills, int level, int experience, int attack, int troops) {
        return fmt::format(
            "MinisterID=43&Level={}&Exp={}&Attack={}&Defend=340&Armies={}&Strategy=[]&Consume=&"
            "ExpPills={}&ExExpPills=0&nMiddlePills=0",
            level, experience, attack, troops, pills);
    };
    const Amount pills = itemCount(item::ministerPill);
    expectOnly(
        "3007",
        {fed(3, 31, 70, 857, 1389), fed(3, 30, 71, 857, 1389), fed(3, 30, 70, 858, 1389), fed(3, 30, 70, 857, 1390),
         fed(2, 30, 70, 857, 1389), fed(0, 30, 70, 857, 1389), fed(3, 49, 0, 857, 1389)},
        {fed(3, 30, 70, 857, 1389)});
    EXPECT_EQ(itemCount(item::ministerPill), pills - 3);
    const JsonReader heir = look("3001")["MinisterList"].at(11);
    EXPECT_EQ(heir.at(0).integer(), 43);
    EXPECT_EQ(heir.at(3).integer(), 30);
    EXPECT_EQ(heir.at(4).integer(), 70);
}

}  // namespace
}  // namespace palace::realm
