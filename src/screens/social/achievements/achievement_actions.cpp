#include "screens/social/achievements/achievement_actions.h"

#include <optional>

#include "core/game.h"
#include "rules/achievement.h"

namespace palace::achievements {

void claimAchievement(Game& game, int row, Then<ClaimedStage> then) {
    game.dataNetMod.networkRequest({
        .data = command(game, "11001", {{"TypeID", row}}),
        .openLoading = Veil::UntilReply,
        .funcCallBack = steps(
            // The reply says nothing: the stage and its awards come from the table. A late or repeated reply, when
            // no stage of the row is left to claim, gives nothing.
            [&game, row](const Reply&) -> std::optional<ClaimedStage> {
                const std::optional<int> stage = firstClaimableStage(game.rt.data, row);
                const AchievementRow* achievement = game.gSetting.achieve1.find(row);
                const AchievementStage* goal = stage && achievement ? achievement->text.find(*stage) : nullptr;
                if (!goal) return std::nullopt;
                return ClaimedStage{row, *stage, goal};
            },
            [&game](const std::optional<ClaimedStage>& claimed) {
                if (!claimed) return claimed;
                claimFirstStage(game.rt.data, claimed->row);
                for (const AchievementAward& award : claimed->goal->awards) {
                    applyAchievementAward(game.rt.data, award, claimed->goal->count);
                }
                return claimed;
            },
            [then = std::move(then)](const std::optional<ClaimedStage>& claimed) {
                if (claimed && then) then(*claimed);
            }),
    });
}

}  // namespace palace::achievements
