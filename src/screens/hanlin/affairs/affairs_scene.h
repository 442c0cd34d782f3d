#pragma once

#include "rules/hanlin/affairs.h"
#include "ui/controls.h"
#include "ui/list/paged_list.h"

namespace palace::hanlin {

/// The hall's second tab: the queues in which ministers work for exploit.
class AffairsScene : public Screen {
public:
    AffairsScene(Parent parent, Game& game);

private:
    [[nodiscard]] const AffairQueue& queueAt(std::size_t queue) const { return player().zhengwu.government.at(queue); }

    void addList();
    void drawInfo();
    /// Draws the queues and the figures again.
    void refresh();
    /// Runs `action` after a moment in which the screen takes no touch.
    void afterPause(Callback action);

    void onRowPressed(std::size_t queue, AffairStatus status);
    void dispatch(std::size_t queue);
    void openDispatchList(std::size_t queue);
    void addDispatchRow(Group& row, MinisterKey key, const Minister& minister, Amount exploit);
    void collect(std::size_t queue);
    void offerExpansion();

    Handle<PagedList> list_;
    Handle<Group> info_;
};

}  // namespace palace::hanlin
