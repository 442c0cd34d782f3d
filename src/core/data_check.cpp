/*
 * Asks the rules about the player's data and turns a bad answer into the notice.
 */
#include "core/data_check.h"

#include "core/game.h"
#include "rules/tamper_check.h"

namespace palace {

bool detect_beautyLv(Game& game) {
    if (!isTampered(game.gSetting, game.rt.data)) return true;
    game.presenter().showDataErrorView();
    return false;
}

}  // namespace palace
