#pragma once

#include "screens/tasksAndGift/task_actions.h"
#include "ui/controls.h"

namespace palace::tasks {

inline constexpr double rowStep = 116;
inline constexpr double mainQuestHeight = 233;

// Each draws from the top left corner of `parent`.
void drawTaskRow(Game& game, Group& parent, TaskList list, const TaskRow& row, Callback onClaim);
void drawMainQuest(Game& game, Group& parent, const MainQuest& quest, bool isFinished, Callback onClaim);

/// A reward's picture, `width` wide about `center`.
void addRewardIcon(Game& game, Group& parent, const AwardCard& reward, double width, Point center);

}  // namespace palace::tasks
