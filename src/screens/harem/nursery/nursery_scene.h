#pragma once

#include "ui/view.h"

namespace palace::prince {

/// The nursery: the seats with their children in their stages, and the peerage of the ennobled ones.
class NurseryScene : public Screen {
public:
    NurseryScene(Parent parent, Game& game);

private:
    void addTabs(std::size_t current);
    void buildSeatView();
    void addSeatList();
    void addSeatLine();
    void refreshSeatLine();
    void onExtendPressed();
    void buildPeerageView();
    void addCommonParts();

    Handle<Group> tab_;      ///< the seat view or the peerage view
    Handle<Group> overlay_;  ///< above either
    Handle<Group> dialogs_;  ///< the seat view's own pop-ups, above the rest of it
    Handle<Text> seatLine_;
};

}  // namespace palace::prince
