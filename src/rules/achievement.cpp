#include "rules/achievement.h"

#include <algorithm>

namespace palace {
namespace {

void markClaimable(PlayerState& state, int row, int stage) {
    std::vector<StageMark>& marks = state.achieve1[row];
    const auto index = static_cast<std::size_t>(stage - 1);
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
            if (value < goal.factor || stageMark(state, row, stage) != StageMark::Ahead) continue;
            markClaimable(state, row, stage);
            latest = {{row, stage, goal.title}};
        }
    }
    return latest;
}

Reached raiseCounter(const Tables& tables, PlayerState& state, Counter counter, Amount by) {
    return setCounter(tables, state, counter, state.counter(counter) + by);
}

Reached setCounter(const Tables& tables, PlayerState& state, Counter counter, Amount value) {
    state.achieveJudgeValue[counter] = value;
    return achieveJudge(tables, state, counter);
}

StageMark stageMark(const PlayerState& state, int row, int stage) {
    const auto* marks = findIn(state.achieve1, row);
    if (!marks || stage < 1 || stage > std::ssize(*marks)) return StageMark::Ahead;
    return (*marks)[static_cast<std::size_t>(stage - 1)];
}

}  // namespace palace
