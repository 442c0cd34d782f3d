/*
 * Checks which lineups and gear changes the realm refuses, starting from the veteran's own lineup
 * and pieces as 3001 lists them. Each test ends with a request that differs little from the
 * refused ones and succeeds, which ties the refusals to the rule that was broken.
 */
#include <fmt/format.h>

#include "realm/realm_fixture.h"

namespace palace::realm {
namespace {

using LineupCommands = RealmTest;

TEST_F(LineupCommands, RefuseALineupThatBreaksTheRules) {
    enterAsVeteran();
    const std::vector<int> lineup = look("3001")["MinisterLineup"].integers();
    const auto fields = [](int first, int second) {
        return fmt::format("MinisterLineup=[{},{},0,0,0,0]", first, second);
    };

    // In turn: the heroine, who stands first, is left out; one minister stands twice; a key is not
    // owned; the list has one place instead of six.
    EXPECT_TRUE(isRefused("3002", fields(lineup[1], lineup[2])));
    EXPECT_TRUE(isRefused("3002", fields(lineup[0], lineup[0])));
    EXPECT_TRUE(isRefused("3002", fields(lineup[0], 99999)));
    EXPECT_TRUE(isRefused("3002", fmt::format("MinisterLineup=[{}]", lineup[0])));
    // The heroine may change places, as long as she stays in the lineup.
    EXPECT_TRUE(succeeded(client.send("3002", fields(lineup[1], lineup[0]))));
}

TEST_F(LineupCommands, AStarUpLeavesTheHeroineInTheLineupAsASwapDoes) {
    enterAsVeteran();  // whose heroine, of four stars, holds the five duplicates of her star-up
    const std::vector<int> lineup = look("3001")["MinisterLineup"].integers();
    const int heroine = lineup[0];
    const auto starUp = [&](const std::string& battleArray) {
        return fmt::format("MinisterID={}&CostExGrade=5&BattleArray={}&ReinforceMentLineup=[0,0,0]", heroine,
                           battleArray);
    };
    // The 0 stands in the heroine's place, and the other two stay where they were.
    const std::string without = fmt::format("[0,{},{},0,0,0]", lineup[1], lineup[2]);
    for (const auto& [cmd, fields] :
         {std::pair{"3015", starUp(without)}, {"3002", fmt::format("MinisterLineup={}", without)}}) {
        // Each request is sent twice, here for the refusal and below for its message, which works
        // because a refusal changes nothing.
        EXPECT_TRUE(isRefused(cmd, fields));
        EXPECT_EQ(client.send(cmd, fields).text("Message"), "蘇婉卿無法換下") << cmd;
    }
    EXPECT_TRUE(succeeded(client.send("3015", starUp(fmt::format("[{},{},{},0,0,0]", heroine, lineup[1], lineup[2])))));
    EXPECT_EQ(look("3001")["MinisterLineup"].integers(), lineup);
}

TEST_F(LineupCommands, RefuseGearThatIsNotOwnedOrBelongsInAnotherSlot) {
    enterAsVeteran();
    const JsonReader heroine = look("3001")["MinisterList"].at(0);
    const int key = heroine.at(0).integer();
    // Column 6 of a minister's row is the key of the weapon worn, which belongs in slot 1.
    const int weapon = heroine.at(6).integer();
    const auto fields = [=](int piece, int slot) {
        return fmt::format("NewMinisterID={}&OldMinisterID=0&EquipmentID={}&EquipmentType={}", key, piece, slot);
    };

    EXPECT_TRUE(isRefused("3003", fields(99999, 1)));
    EXPECT_TRUE(isRefused("3003", fields(weapon, 2)));
    EXPECT_TRUE(isRefused("3003", fields(weapon, 4)));
    EXPECT_TRUE(isRefused("3005", fmt::format("MinisterID={}&Type=5", key)));
    EXPECT_TRUE(succeeded(client.send("3003", fields(weapon, 1))));
}

}  // namespace
}  // namespace palace::realm
