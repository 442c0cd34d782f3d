#include "screens/tasksAndGift/feature.h"

#include "screens/tasksAndGift/task_scene.h"
#include "ui/router/router.h"
#include "ui/scenes/social_scenes.h"

namespace palace::tasks {

void registerTasks(Game& game, Showcases& showcases) {
    addScene<TaskScene>(game, scene::tasks);
    showcases["tasks.guided"] = [](Game& shown) {
        shown.help.guide[guideChapter] = 0;
        goTodailyTaskScene(shown);
    };
}

}  // namespace palace::tasks
