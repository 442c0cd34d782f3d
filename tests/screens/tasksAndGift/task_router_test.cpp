/*
 * Sends a veteran on each of the seventeen daily task types: goToTargetScene turns the type into a
 * way, the way is called on the game, and the script waits for the scene paired with that type.
 * One session serves the whole table, so each round has to start from the tasks scene again.
 */
#include "screens/tasksAndGift/task_router.h"

#include <gtest/gtest.h>

#include "core/game.h"
#include "playtest/session.h"
#include "ui/scenes/social_scenes.h"
#include "ui/view.h"

// Where each daily task's go button leads, with no argument, and the loads that go before.
namespace palace::tasks {
namespace {

TEST(TaskRouter, LeadsEachDailyTaskToWhereItIsDone) {
    playtest::Session session;
    session.run("login veteran");
    Game& game = session.game();
    const std::vector<std::pair<int, std::string_view>> ways{
        {1, "scene harem.haremMap"},
        {2, "scene harem.haremMap"},
        {3, "scene mallScene"},
        {4, "scene hanlin.allMinisterScene"},
        {5, "scene imperialGarden.princeScene"},
        {6, "scene harborScene"},
        {7, "scene fightScene.mapScriptScene"},
        {8, "scene fightScene.mapScriptScene"},
        {9, "scene treasureScene"},
        {10, "scene activityScene"},
        {11, "scene activityScene"},
        {12, "scene throneRoomScene"},
        {13, "scene rankScene"},
        {14, "scene mallScene"},
        {15, "scene throneRoomScene"},
        {16, "scene warriorScene.warriorRoomScene"},
        {17, "scene imperialGarden.princeScene"},
    };
    for (const auto& [type, shown] : ways) {
        // Types 1 and 2 share harem.haremMap, so without this return the scene left by one could
        // satisfy the wait of the next.
        gotoScene(game, scene::tasks);
        session.run("until scene tasksAndGift.taskAndGiftScene");
        session.wait(1500ms);
        const Way way = goToTargetScene(type);
        // An empty way must not be called, so a missing one ends the test here.
        ASSERT_TRUE(way) << type;
        way(game);
        session.run("until " + std::string{shown});
    }
    for (const int type : {0, 18, -1}) EXPECT_FALSE(goToTargetScene(type)) << type;
}

}  // namespace
}  // namespace palace::tasks
