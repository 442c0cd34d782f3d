/*
 * Tracks achievements as a counter value plus one mark per stage, which moves from Ahead to
 * Claimable to Claimed. Changing a counter through `setCounter` or `raiseCounter` judges it at
 * once and opens the stages it has reached; `claimFirstStage` then closes them one at a time. The
 * remaining functions read the marks to order the rows, fill their bars and choose their badges.
 * Claiming and awarding are separate steps, so a caller has to do both.
 */
#include "rules/achievement.h"

#include <algorithm>

namespace palace {
namespace {

void markClaimable(PlayerState& state, int row, int stage) {
    std::vector<StageMark>& marks = state.achieve1[row];
    const auto index = static_cast<std::size_t>(stage - 1);
    // Grows the list only as far as needed and never shortens it. Stage 3 on an empty list gives
    // Ahead, Ahead, Claimable.
    marks.resize(std::max(marks.size(), index + 1), StageMark::Ahead);
    marks[index] = StageMark::Claimable;
}

}  // namespace

Reached achieveJudge(const Tables& tables, PlayerState& state, Counter counter) {
    const Amount value = state.counter(counter);
    Reached latest;
    for (int row = 1; row <= tables.achieve1.lastId(); ++row) {
        const AchievementRow& achievement = tables.achieve1.at(row);
        if (achievement.index != static_cast<int>(counter)) continue;
        for (int stage = 1; stage <= achievement.text.lastId(); ++stage) {
            const AchievementStage& goal = achievement.text.at(stage);
            // Skipping marks that are not Ahead keeps a claimed stage from opening again when its
            // counter is judged once more.
            if (value < goal.factor || stageMark(state, row, stage) != StageMark::Ahead) continue;
            markClaimable(state, row, stage);
            // Replaces the earlier entry, so the result holds one stage at most. With thresholds
            // 10, 20 and 50 and a counter of 25, stages 1 and 2 both open but only stage 2 is
            // returned.
            latest = {{row, stage, goal.title}};
        }
    }
    return latest;
}

Reached raiseCounter(const Tables& tables, PlayerState& state, Counter counter, Amount by) {
    return setCounter(tables, state, counter, state.counter(counter) + by);
}

// A lower value is stored as given, while marks already earned stay.
Reached setCounter(const Tables& tables, PlayerState& state, Counter counter, Amount value) {
    state.achieveJudgeValue[counter] = value;
    return achieveJudge(tables, state, counter);
}

// Counts stored marks only: Claimed, Claimable, Ahead gives reached 2 and claimed 1. A row without
// marks keeps the defaults, so it reads as having nothing claimable.
RowStanding judgeSomeData(const PlayerState& state, int row) {
    RowStanding standing;
    const auto* marks = findIn(state.achieve1, row);
    if (!marks || marks->empty()) return standing;
    standing.hasMarks = true;
    for (const StageMark mark : *marks) {
        if (mark == StageMark::Claimable) standing.noneClaimable = false;
        if (mark != StageMark::Ahead) ++standing.reached;
        if (mark == StageMark::Claimed) ++standing.claimed;
    }
    return standing;
}

// With four rows of which 2 and 4 are claimable, the order is 2, 4, 1, 3.
std::vector<int> achievementOrder(const Tables& tables, const PlayerState& state) {
    std::vector<int> order;
    std::vector<int> others;
    for (int row = 1; row <= tables.achieve1.lastId(); ++row) {
        const RowStanding standing = judgeSomeData(state, row);
        (standing.hasMarks && !standing.noneClaimable ? order : others).push_back(row);
    }
    order.insert(order.end(), others.begin(), others.end());
    return order;
}

double achievementFill(const Tables& tables, const PlayerState& state, int row) {
    const AchievementRow& achievement = tables.achieve1.at(row);
    for (int stage = 1; stage <= achievement.text.lastId(); ++stage) {
        // The marks choose the stage, not the counter. If stage 1 is reached and stage 2 needs 50,
        // a counter of 30 fills 0.6 of the bar.
        if (stageMark(state, row, stage) != StageMark::Ahead) continue;
        const Amount threshold = achievement.text.at(stage).factor;
        if (threshold <= 0) return 1;
        const double fill = static_cast<double>(state.counter(static_cast<Counter>(achievement.index))) /
                            static_cast<double>(threshold);
        return std::clamp(fill, 0.0, 1.0);
    }
    return 1;
}

AchievementBadge achievementBadge(const Tables& tables, const PlayerState& state, int row) {
    const RowStanding standing = judgeSomeData(state, row);
    // Tested first, because a fully claimed row has nothing claimable either and would otherwise
    // show as Waiting.
    if (standing.claimed >= tables.achieve1.at(row).text.size()) return AchievementBadge::Complete;
    return standing.noneClaimable ? AchievementBadge::Waiting : AchievementBadge::Claimable;
}

std::optional<int> firstClaimableStage(const PlayerState& state, int row) {
    const auto* marks = findIn(state.achieve1, row);
    if (!marks) return std::nullopt;
    const auto first = std::ranges::find(*marks, StageMark::Claimable);
    if (first == marks->end()) return std::nullopt;
    return static_cast<int>(first - marks->begin()) + 1;
}

std::optional<int> claimFirstStage(PlayerState& state, int row) {
    const std::optional<int> stage = firstClaimableStage(state, row);
    // A found stage proves that the row and its mark exist, so `at` and the index cannot miss.
    if (stage) state.achieve1.at(row)[static_cast<std::size_t>(*stage - 1)] = StageMark::Claimed;
    return stage;
}

// `count` affects items only, for which the award's value is the item's id; silver and gold add
// the value once.
void applyAchievementAward(PlayerState& state, const AchievementAward& award, int count) {
    switch (award.type) {
        case AchievementAwardType::Silver: state.king.silver += award.value; return;
        case AchievementAwardType::Gold: state.cost.gold += award.value; return;
        case AchievementAwardType::Item: state.treasure.add(static_cast<int>(award.value), count); return;
    }
}

StageMark stageMark(const PlayerState& state, int row, int stage) {
    const auto* marks = findIn(state.achieve1, row);
    // A stage beyond the stored list counts as Ahead, so short or absent lists need no filling in
    // before they are judged.
    if (!marks || stage < 1 || stage > std::ssize(*marks)) return StageMark::Ahead;
    return (*marks)[static_cast<std::size_t>(stage - 1)];
}

}  // namespace palace
