/*
 * Hands counter changes to the rules together with the tables and the player's data, then shows a
 * banner for each stage they report. The inner calls pick the rules' overloads by their arguments.
 */
#include "core/achievements.h"

#include "core/game.h"

namespace palace {

bool announce(Game& game, const Reached& reached) {
    for (const ReachedStage& stage : reached) game.presenter().showAchievement(stage.title);
    return !reached.empty();
}

bool achieveJudge(Game& game, Counter counter) {
    return announce(game, achieveJudge(game.gSetting, game.rt.data, counter));
}

bool raiseCounter(Game& game, Counter counter, Amount by) {
    return announce(game, raiseCounter(game.gSetting, game.rt.data, counter, by));
}

bool setCounter(Game& game, Counter counter, Amount value) {
    return announce(game, setCounter(game.gSetting, game.rt.data, counter, value));
}

}  // namespace palace
