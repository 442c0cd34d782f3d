/*
 * Declares the task screen, which holds only display handles and leaves the tasks themselves in
 * the game's state.
 */
#pragma once

#include "screens/tasksAndGift/task_actions.h"
#include "ui/list/paged_list.h"

namespace palace::tasks {

/// The daily tasks, and the main quest over the growth gifts.
class TaskScene : public Screen {
public:
    TaskScene(Parent parent, Game& game);

private:
    void addFrame();
    void leave();
    void refreshGold();

    void showDailyTab();
    void showGrowthTab();
    void showTab(TaskList list, PagedListOptions options);
    void showEmptyPanel(TextId line, double y);

    void onQuestClaimed(const QuestClaim& claim);
    void claim(TaskList list, std::size_t index);
    void claimQuest();
    void refresh();

    // Fetched anew at each call, so a reloaded board is picked up without keeping a reference.
    [[nodiscard]] TaskBoard& board() const { return game_.state<TaskBoard>(); }

    Handle<Group> tab_;
    // Lives inside `tab_` and is replaced at each tab switch.
    Handle<PagedList> list_;
    Handle<Text> gold_;
};

}  // namespace palace::tasks
