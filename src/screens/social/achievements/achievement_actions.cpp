#include "screens/social/achievements/achievement_actions.h"

#include "core/game.h"
#include "rules/achievement.h"

namespace palace::achievements {

void claimAchievement(Game& game, int row, Then<ClaimedStage> then) {
    game.dataNetMod.networkRequest({
        .data = command(game, "11001", {{"TypeID", row}}),
        .openLoading = Veil::UntilReply,
        .funcCallBack = steps(
            // The reply says nothing: the stage and its awards come from the table.
            [&game, row](const Reply&) {
                const AchievementRow& achievement = game.gSetting.achieve1.at(row);
                const int stage = firstClaimableStage(game.rt.data, row).value_or(0);
                return ClaimedStage{row, stage, &achievement.text.at(stage)};
            },
            [&game](const ClaimedStage& claimed) {
                claimFirstStage(game.rt.data, claimed.row);
                for (const AchievementAward& award : claimed.goal->awards) {
                    applyAchievementAward(game.rt.data, award, claimed.goal->count);
                }
                return claimed;
            },
            then),
    });
}

}  // namespace palace::achievements
