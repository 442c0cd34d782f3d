#pragma once

#include "core/net/request_layer.h"
#include "rules/awards/award_card.h"
#include "rules/tasks/task_tables.h"

namespace palace::tasks {

inline constexpr int guideChapter = 7;

enum class TaskList { Daily, Growth };

/// One stage of a daily task or of a growth gift.
struct TaskRow {
    int type = 0;
    int stage = 0;
    Amount progress = 0;
    Amount target = 0;
    std::vector<AwardCard> rewards;
    bool haveGet = false;  ///< claimed, with no stage to follow

    [[nodiscard]] bool isReached() const { return progress >= target; }
};

struct MainQuest {
    QuestKind kind = QuestKind::KingLevel;
    int goal = 1;
    bool isReached = false;
    Amount etiquette = 0;
    std::vector<AwardCard> rewards;
};

/// What the server last listed, and the claims made since.
struct TaskBoard {
    std::vector<TaskRow> daily;
    std::vector<TaskRow> growth;
    std::optional<MainQuest> mainQuest;
    bool mainQuestFinished = false;

    std::vector<TaskRow>& rows(TaskList list) { return list == TaskList::Daily ? daily : growth; }
};

struct QuestClaim {
    std::vector<AwardCard> awards;
    Amount etiquette = 0;
    bool closedChapter = false;
};

/// Loads what a reward may touch, and then the board.
void getData(Game& game, Then<> then);
/// Puts the daily tasks nearest to their targets first.
void sortDailyTasks(Game& game);
void claimDailyTask(Game& game, std::size_t index, Then<std::vector<AwardCard>> then);
void claimGrowthGift(Game& game, std::size_t index, Then<std::vector<AwardCard>> then);
void claimMainQuest(Game& game, Then<QuestClaim> then);

}  // namespace palace::tasks
