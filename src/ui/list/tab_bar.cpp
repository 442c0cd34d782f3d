/*
 * Lays out a row of tab buttons from left to right, choosing for each its image, sound and action
 * by whether it is the current tab.
 */
#include "ui/list/tab_bar.h"

namespace palace {

Handle<Group> addTabBar(Game& game, Group& parent, const TabBarOptions& options) {
    auto bar = parent.addGroup();
    const auto addCurrent = [&](const Tab& tab, Point center) {
        const auto pressed = ButtonImages::still(tab.images.pressed);
        // An empty callback leaves the current tab in place as a button that does nothing.
        const Callback onTap = options.currentActs ? tab.onSelect : Callback{};
        return options.currentSounds ? addButton(game, *bar, pressed, center, onTap)
                                     : addSilentButton(*bar, pressed, center, onTap);
    };

    Point center = options.first;
    for (std::size_t i = 0; i < options.tabs.size(); ++i) {
        const Tab& tab = options.tabs[i];
        const auto button = i == options.current  ? addCurrent(tab, center)
                            : options.othersSound ? addButton(game, *bar, tab.images, center, tab.onSelect)
                                                  : addSilentButton(*bar, tab.images, center, tab.onSelect);
        // Without a step, the width of the button just made is used: from 60, buttons 120 wide
        // stand at 60, 180 and 300.
        center.x += options.step > 0 ? options.step : button->width();
    }
    return bar;
}

}  // namespace palace
