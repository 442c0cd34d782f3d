#include "screens/tasksAndGift/task_router.h"

#include "ui/router/router.h"

namespace palace::tasks {

Way goToTargetScene(int type) {
    constexpr Way harem = [](Game& game) { goToHarmOpenScene(game); };
    constexpr Way roster = [](Game& game) { goToHanLinScene(game); };
    constexpr Way events = [](Game& game) { goToActivityScene(game); };
    switch (type) {
        case 1:
        case 2: return harem;
        case 3:
        case 14: return goToMallScene;
        case 4: return roster;
        case 5:
        case 17: return goToPrinceScene;
        case 6: return goToHarborScene;
        case 7:
        case 8: return goToMapScriptScene;
        case 9: return goToTreasureScene;
        case 10:
        case 11: return events;
        case 12:
        case 15: return goToThroneRoomScene;
        case 13: return goToRankScene;
        case 16: return goToShangwuge;
        default: return nullptr;
    }
}

}  // namespace palace::tasks
