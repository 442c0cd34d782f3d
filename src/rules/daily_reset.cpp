/*
 * Overwrites the daily values rather than adding to them, so unspent turns do not carry over and a
 * second run changes nothing.
 */
#include "rules/daily_reset.h"

namespace palace {

void renewDailyAllowances(const Tables& tables, PlayerState& state) {
    for (auto& [key, beauty] : state.userBeauty) beauty.intimacy = 0;
    state.turnBoradNum = dailyBoardTurns;
    for (Palace& palace : state.palaceList) {
        palace.interactionsLeft = dailyInteractions;
        palace.nextInteraction = 0;
    }
    state.buyTiliCount = tables.VIPmax.atOrLast(state.cost.VIPlv).energyNum;
}

}  // namespace palace
