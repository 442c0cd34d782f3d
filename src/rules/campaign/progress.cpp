/*
 * Answers what the player may see and fight in the campaign, and works out what a win or a fight
 * changes. Normal progress is a single pair of chapter and stronghold, while elite progress keeps
 * one number per chapter; both name the next stronghold to beat. The saved lists may be shorter
 * than the tables, so readers fall back to a default and writers grow them first. nextProgress
 * only returns the new progress, whereas countFights writes to the player's state itself.
 */
#include "rules/campaign/progress.h"

namespace palace::campaign {
namespace {

// Chapters count from 1; a chapter of 0 would wrap around to a huge index.
std::size_t indexOf(int chapter) {
    return static_cast<std::size_t>(chapter - 1);
}

CampaignProgress normalFrontier(const PlayerState& state) {
    return state.script.value_or(CampaignProgress{});
}

int eliteFrontier(const PlayerState& state, int chapter) {
    return indexOf(chapter) < state.scriptJY.size() ? std::max(state.scriptJY[indexOf(chapter)], 1) : 1;
}

}  // namespace

int openMapPages(const CampaignTables& tables, const PlayerState& state) {
    // Winning the last chapter moves the frontier one past the table, hence the clamp.
    const int chapter = std::clamp(normalFrontier(state).chapter, 1, tables.script.size());
    // Rounds up: chapter 3 gives 5 / 3 = 1 page, chapter 4 gives 6 / 3 = 2.
    return (chapter + chaptersPerPage - 1) / chaptersPerPage;
}

ChapterStatus chapterStatus(const CampaignTables& tables, const PlayerState& state, int chapter) {
    const int reached = normalFrontier(state).chapter;
    if (chapter < reached) return ChapterStatus::Cleared;
    const bool isOpen = chapter == reached && state.king.level >= tables.script.at(chapter).stronghold.front().kingLv;
    return isOpen ? ChapterStatus::Current : ChapterStatus::Locked;
}

bool isEliteOpen(const PlayerState& state, int chapter) {
    return chapter < normalFrontier(state).chapter;
}

bool isEliteCleared(const CampaignTables& tables, const PlayerState& state, int chapter) {
    // With five strongholds, the win at the fifth leaves the frontier at 6.
    return eliteFrontier(state, chapter) > tables.scriptJY.at(chapter).stronghold.size();
}

VisibleStrongholds visibleStrongholds(const CampaignTables& tables, const PlayerState& state, Mode mode, int chapter) {
    const auto& strongholds = tables.chapters(mode).at(chapter).stronghold;
    const bool isElite = mode == Mode::Elite;
    const int next = isElite ? eliteFrontier(state, chapter) : normalFrontier(state).stronghold;
    if (next > strongholds.size() || (!isElite && chapter < normalFrontier(state).chapter)) {
        return {.rows = strongholds.size()};
    }
    // An elite row is gated by the level of the row before it.
    const int levelNeeded = strongholds.atOrLast(isElite ? next - 1 : next).kingLv;
    if (state.king.level < levelNeeded) return {.rows = next, .lastLocked = true};
    const bool hasFollower = next < strongholds.size();
    // With 3 next out of 5, four rows show, the fourth locked. With 5 next, all five show and none
    // is locked.
    return {.rows = hasFollower ? next + 1 : next, .lastLocked = hasFollower, .current = next};
}

NextProgress nextProgress(const CampaignTables& tables, const PlayerState& state, const Site& won) {
    NextProgress next{.tempScript1 = normalFrontier(state), .tempScript2 = state.scriptJY};
    const int last = tables.chapters(won.mode).at(won.chapter).stronghold.size();
    if (won.mode == Mode::Elite) {
        const int frontier = eliteFrontier(state, won.chapter);
        // Replaying a beaten stronghold moves nothing, nor does any win once the frontier has
        // passed the last one.
        next.moved = frontier <= last && won.stronghold >= frontier;
        if (!next.moved) return next;
        // Chapters skipped by the growth get 1, the same value that eliteFrontier assumes for a
        // missing entry. The maximum keeps the list from shrinking.
        next.tempScript2.resize(std::max(next.tempScript2.size(), indexOf(won.chapter) + 1), 1);
        next.tempScript2[indexOf(won.chapter)] = frontier + 1;
    } else if (won.chapter >= next.tempScript1.chapter && won.stronghold >= next.tempScript1.stronghold) {
        next.moved = true;
        // With five strongholds, a win at the fifth makes 6 > 5, so progress goes to stronghold 1
        // of the next chapter.
        next.nextScript = ++next.tempScript1.stronghold > last;
        if (next.nextScript) next.tempScript1 = {.chapter = next.tempScript1.chapter + 1, .stronghold = 1};
    }
    return next;
}

const std::vector<StrongholdCounts>& fightCounters(const PlayerState& state, Mode mode) {
    return mode == Mode::Elite ? state.strongholdCountJY : state.strongholdCount;
}

int fightsToday(const CampaignTables& tables, const PlayerState& state, const Site& site) {
    const auto counter = tables.at(site).fireTimesIndex;
    const auto& chapters = fightCounters(state, site.mode);
    if (!counter || indexOf(site.chapter) >= chapters.size()) return 0;
    const StrongholdCounts& counts = chapters[indexOf(site.chapter)];
    return *counter < counts.size() ? counts[*counter] : 0;
}

bool isAtLimit(const CampaignTables& tables, const PlayerState& state, const Site& site) {
    const StrongholdRow& row = tables.at(site);
    // The limit is reached, not exceeded: with a count of 3, the third fight closes the
    // stronghold.
    return row.fireTimesIndex && fightsToday(tables, state, site) >= row.count;
}

void countFights(const CampaignTables& tables, PlayerState& state, const Site& site, int by) {
    const auto counter = tables.at(site).fireTimesIndex;
    if (!counter) return;
    auto& chapters = site.mode == Mode::Elite ? state.strongholdCountJY : state.strongholdCount;
    chapters.resize(std::max(chapters.size(), indexOf(site.chapter) + 1), StrongholdCounts(strongholdCountsPerChapter));
    StrongholdCounts& counts = chapters[indexOf(site.chapter)];
    counts.resize(std::max(counts.size(), *counter + 1));
    // A negative `by` takes fights back, but never below 0.
    counts[*counter] = std::max(counts[*counter] + by, 0);
}

}  // namespace palace::campaign
