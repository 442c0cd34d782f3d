#pragma once

#include "core/net/request_layer.h"
#include "screens/activity/pirates/scenes.h"

namespace palace::activity {

/// The invasion's window, its killer and its leaders.
void loadInvasion(Game& game, Then<InvasionInfo> then);
/// What the battlefield opens with.
void enterBattlefield(Game& game, Then<BattleInfo> then);
/// The damage ranking, with the player's own place.
void loadRanking(Game& game, Then<RankInfo> then);

/// A health fraction as the server may send it, a number or a text; nothing when it is absent or unreadable.
[[nodiscard]] std::optional<double> readPercent(const JsonReader& reply);
[[nodiscard]] std::vector<ReportRow> readReport(const JsonReader& reply);

}  // namespace palace::activity
