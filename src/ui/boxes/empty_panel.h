#pragma once

#include <string>
#include <vector>

#include "ui/controls.h"

namespace palace {

struct EmptyPanelOptions {
    std::vector<std::string> str;  ///< its lines
    Callback listener;             ///< makes the panel tappable; it decides whether the panel goes
    Point center = screenCenter;
};

/// What a list shows when it has nothing to list.
Handle<Group> alterViewOfNullMan(Game& game, Group& parent, const EmptyPanelOptions& options);

}  // namespace palace
