#pragma once

#include "rules/campaign/campaign_tables.h"
#include "rules/state/player_state.h"

// How far the player has come in the campaign, and what that opens.
namespace palace::campaign {

inline constexpr int chaptersPerPage = 3;

int openMapPages(const CampaignTables& tables, const PlayerState& state);

enum class ChapterStatus { Cleared, Current, Locked };
ChapterStatus chapterStatus(const CampaignTables& tables, const PlayerState& state, int chapter);

/// A chapter's elite mode opens when it is cleared in normal mode.
bool isEliteOpen(const PlayerState& state, int chapter);
bool isEliteCleared(const CampaignTables& tables, const PlayerState& state, int chapter);

struct VisibleStrongholds {
    int rows = 0;
    bool lastLocked = false;
    std::optional<int> current{};  ///< the next to beat, when it can be fought

    [[nodiscard]] bool isOpen(int stronghold) const { return stronghold <= (lastLocked ? rows - 1 : rows); }
    bool operator==(const VisibleStrongholds&) const = default;
};
VisibleStrongholds visibleStrongholds(const CampaignTables& tables, const PlayerState& state, Mode mode, int chapter);

/// The progress of both modes after a win.
struct NextProgress {
    CampaignProgress tempScript1;  ///< the normal progress
    std::vector<int> tempScript2;  ///< the elite progress, by chapter
    bool moved = false;
    bool nextScript = false;  ///< the win opened a new chapter
};
NextProgress nextProgress(const CampaignTables& tables, const PlayerState& state, const Site& won);

const std::vector<StrongholdCounts>& fightCounters(const PlayerState& state, Mode mode);
/// Today's fights at a limited stronghold. A counter that is missing is 0.
int fightsToday(const CampaignTables& tables, const PlayerState& state, const Site& site);
bool isAtLimit(const CampaignTables& tables, const PlayerState& state, const Site& site);
/// Changes a limited stronghold's counter, and does nothing for any other.
void countFights(const CampaignTables& tables, PlayerState& state, const Site& site, int by);

}  // namespace palace::campaign
