/*
 * Checks a veteran's farm: what the first load of a day gives, which sowing, harvesting and
 * robbing requests are refused, and which farms are offered as targets. Expected limits come from
 * the farm rules where they have a name, so the tests follow a change there.
 */
#include "rules/events/farm.h"

#include <gmock/gmock.h>

#include "realm/realm_fixture.h"

namespace palace::realm {
namespace {

class Farm : public RealmTest {
protected:
    Farm() { enterAsVeteran(); }
};

TEST_F(Farm, GivesSixPlotsTwoOpenAndTheDaysSeedsOnce) {
    const JsonReader farm = client.send("36001");
    ASSERT_TRUE(succeeded(farm));
    const auto plots = farm["FarmInfo"].elements();
    ASSERT_EQ(plots.size(), static_cast<std::size_t>(farmPlots));
    for (std::size_t index = 0; index < plots.size(); ++index) {
        // Plots are numbered from 1 and come in order, so the plot with number n stands at index n
        // - 1.
        EXPECT_EQ(plots[index].at(0).integer(), static_cast<int>(index) + 1);
        EXPECT_EQ(plots[index].at(1).integer(), 0);
    }
    EXPECT_EQ(farm.integer("FarmNum"), farmPlotsAtStart);
    EXPECT_EQ(farm.integer("NextGrade"), 5);
    EXPECT_EQ(farm.amount("NextGold"), 100);
    EXPECT_EQ(farm.integer("ProtectRate"), defaultProtectRate);
    const auto gifts = farm["Gift"].elements();
    ASSERT_EQ(gifts.size(), 1U);
    const auto cards = gifts[0].at(0).elements();
    ASSERT_FALSE(cards.empty());
    EXPECT_LE(cards.size(), 4U);
    // A later load on the same day leaves the field out altogether instead of sending an empty
    // list.
    EXPECT_FALSE(client.send("36001").has("Gift")) << "once a day";
    now += day;
    EXPECT_TRUE(client.send("36001").has("Gift"));
}

TEST_F(Farm, RefusesWhatThePlotsDoNotAllow) {
    client.send("36001");
    struct Case {
        std::string_view cmd;
        std::string_view fields;
    };
    // Only two plots are open at the start, so plot 3 is closed, while plot 7 is one past the last
    // of the six. Each row must be refused on its own; none relies on an earlier one having
    // changed the farm.
    for (const auto& [cmd, fields] : {
             Case{"36004", "FarmID=3&SeedID=82&Attack=0&Defense=0&Blood=0"},  // not yet opened
             Case{"36004", "FarmID=1&SeedID=9&Attack=0&Defense=0&Blood=0"},   // no seed
             Case{"36004", "FarmID=1&SeedID=82&Attack=1&Defense=1&Blood=1"},  // not the lineup's totals
             Case{"36005", "FarmID=1"},                                       // nothing grows there
             Case{"36006", "FarmID=1"},                                       // nothing ripe
             Case{"36006", "FarmID=7"},
             Case{"36007", "IsAuto=2"},
             Case{"36008", "RobedRoleID=0&RobedFarmID=1&Attack=1&Defence=1&Blood=1"},
         }) {
        EXPECT_TRUE(isRefused(cmd, fields)) << cmd << ' ' << fields;
    }
}

TEST_F(Farm, OffersAtMostThreeFarmsWithSeedsOrNone) {
    const JsonReader list = client.send("36007", "IsAuto=0");
    ASSERT_TRUE(succeeded(list));
    const auto targets = list["OpponentList"].elements();
    ASSERT_FALSE(targets.empty());
    EXPECT_LE(targets.size(), 3U);
    for (const JsonReader& target : targets) {
        const int seed = target.at(4).integer();
        // A seed of 0 stands for a farm with nothing to take; any other value has to be a real
        // farm seed.
        EXPECT_TRUE(seed == 0 || isFarmSeed(seed)) << target.dump();
        EXPECT_THAT(target.at(3).integer(), testing::AllOf(testing::Ge(1), testing::Le(farmPlots)));
    }
    EXPECT_EQ(list.integer("RobTimes"), 0);
    EXPECT_EQ(list.integer("MaxTimes"), 10);
    // Asked for again too soon, the list stands.
    EXPECT_EQ(client.send("36007", "IsAuto=1")["OpponentList"].dump(), list["OpponentList"].dump());
}

}  // namespace
}  // namespace palace::realm
