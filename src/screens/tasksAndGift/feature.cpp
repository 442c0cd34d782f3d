/*
 * Hooks the task screen into the game: its data load, its scene and a way in that leaves guide
 * step 7 before the scene changes. The showcase resets the guide chapter and enters the same way.
 */
#include "screens/tasksAndGift/feature.h"

#include "core/handlers/gift_handlers.h"
#include "screens/tasksAndGift/task_scene.h"
#include "ui/router/loader.h"
#include "ui/router/router.h"
#include "ui/scenes/social_scenes.h"

namespace palace::tasks {

void registerTasks(Game& game, Showcases& showcases) {
    addLoad(game, {"22001", loadDailyTasks, compareDailyTasks});
    addScene<TaskScene>(game, scene::tasks);
    addWayIn(game, way::tasks, [&game] {
        leaveGuideStep(game, 7);
        gotoScene(game, scene::tasks);
    });
    showcases["tasks.guided"] = [](Game& shown) {
        shown.help.guide[guideChapter] = 0;
        goInto(shown, way::tasks);
    };
}

}  // namespace palace::tasks
