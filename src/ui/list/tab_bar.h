#pragma once

#include <vector>

#include "ui/controls.h"

namespace palace {

struct Tab {
    ButtonImages images;  ///< the pressed image also marks the current tab
    Callback onSelect;
};

struct TabBarOptions {
    std::vector<Tab> tabs;
    std::size_t current = 0;
    Point first;                 ///< the first tab's centre
    double step = 0;             ///< from one centre to the next; 0 sets the tabs edge to edge
    bool currentSounds = false;  ///< the current tab still plays the button sound
    bool currentActs = false;    ///< the current tab still does what it does: a screen's own tab opens it anew
    bool othersSound = true;     ///< false where the way that each other tab opens plays the button sound itself
};

/// A row of tabs. The current one stays pressed and, unless it acts, does nothing; whoever switches in place makes the
/// bar anew.
Handle<Group> addTabBar(Game& game, Group& parent, const TabBarOptions& options);

}  // namespace palace
