/*
 * Declares the lineup picker, which holds no selection of its own: selection() fetches it from the
 * game, and the handles serve only to refresh what is drawn.
 */
#pragma once

#include "rules/hanlin/lineup.h"
#include "screens/hanlin/minister_list.h"

namespace palace::hanlin {

/// Decides who stands in the lineup.
class LineupPickerScene : public Screen {
public:
    LineupPickerScene(Parent parent, Game& game);

private:
    [[nodiscard]] Selection& selection() const;
    [[nodiscard]] bool isLocked(MinisterKey key) const;
    void addAppointment(Group& row, MinisterKey key);

    void onRowTapped(MinisterKey key);
    void selectCardsListener(MinisterKey key);
    void updateCounters();

    void confirm();
    void leave();

    Handle<MinisterList> list_;
    // The counters' values, rewritten by updateCounters.
    Handle<Text> command_;
    Handle<Text> members_;
};

}  // namespace palace::hanlin
