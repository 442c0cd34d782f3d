#pragma once

#include <functional>

#include "platform/widgets/scroll_view.h"
#include "ui/view.h"

namespace palace::promotions {

/// What the tabs of the promotions screen share: where pop-ups go, and the screen's labels of what the player holds.
struct TabContext {
    Group* popups = nullptr;
    std::function<void()> showGold;
    std::function<void()> showSilver;
};

/// What a tab shows when it has nothing to offer.
void addEmptyState(Game& game, Group& parent);

/// A tab's list of rows, from below the tab bar; `height` leaves room for what stands below it. A drag that starts on
/// a row's button goes over to the list.
Handle<ScrollView> addTabList(Group& parent, double height);

/// A row's plate, of the height that a row takes.
void addRowPlate(Group& row);

}  // namespace palace::promotions
