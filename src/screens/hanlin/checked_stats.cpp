/*
 * Works out a minister's figures or the national strength from the settings and the player's data,
 * and returns the result even when the data-error notice has been raised.
 */
#include "screens/hanlin/checked_stats.h"

#include "core/game.h"
#include "rules/strength.h"

namespace palace::hanlin {

MinisterStats checkedStats(Game& game, MinisterKey key) {
    const MinisterStats stats = getMinisterAllAtt(game.gSetting, game.rt.data, key);
    if (stats.tampered) game.presenter().showDataErrorView();
    return stats;
}

Amount checkedStrength(Game& game) {
    const NationalStrength strength = nationalStrengthCount(game.gSetting, game.rt.data);
    if (strength.tampered) game.presenter().showDataErrorView();
    return strength.value;
}

}  // namespace palace::hanlin
