#pragma once

#include "core/net/request_layer.h"
#include "rules/awards/award_card.h"
#include "screens/activity/pirates/scenes.h"

namespace palace::activity {

/// The invasion's window, its killer and its leaders.
void loadInvasionInfo(Game& game, Then<InvasionInfo> then);
/// What the battlefield opens with.
void enterBattlefield(Game& game, Then<BattleInfo> then);
/// The damage ranking, with the player's own place.
void openRank(Game& game, Then<RankInfo> then);

/// What a blow brought: the battlefield's record as the reply leaves it, and the revive's next price if it named one.
struct BlowOutcome {
    BattleInfo battle;
    std::optional<Amount> price;
};

/// One blow at the boss from the lineup's totals as they stand, or, with the price that the player was shown, a revive
/// and a blow, whose gold goes once the server agrees.
void sendAttack(Game& game, const BattleInfo& current, std::optional<Amount> revivePrice, Then<BlowOutcome> then);

/// The prize list's rows: the kill prize, then the rank bands.
struct PrizeListRow {
    bool isKill = false;
    int first = 0;
    int last = 0;
    std::vector<PrizeRow> prizes;
};

struct PrizeInfo {
    int RoleRank = 0;
    int IsReceive = 0;
    int IsKiller = 0;
    int IsReceiveKill = 0;
    int IsKilled = 0;
    std::vector<PrizeListRow> Rewards;
};

void loadPrizes(Game& game, Then<PrizeInfo> then);

/// What a claim granted, and whether the reply named anything at all.
struct ClaimedPrize {
    std::vector<AwardCard> cards;
    bool hadAwards = false;
};

/// Claims the kill prize (kind 0) or the rank prize (kind 1).
void claimPrize(Game& game, int kind, Then<ClaimedPrize> then);

/// A health fraction as the server may send it, a number or a text; nothing when it is absent or unreadable.
[[nodiscard]] std::optional<double> readPercent(const JsonReader& reply);
[[nodiscard]] std::vector<ReportRow> readReport(const JsonReader& reply);
/// Rows that are no list are skipped.
[[nodiscard]] std::vector<PrizeRow> readPrizes(const std::optional<JsonReader>& list);

}  // namespace palace::activity
