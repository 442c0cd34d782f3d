#pragma once

#include "screens/harem/scenes.h"
#include "ui/view.h"

namespace palace::harem {

/// The harem's overview: every beauty on one tab, every palace with its level and upgrade on the other. It only
/// shows; the map upgrades.
class AllPalaceScene : public Screen {
public:
    AllPalaceScene(Parent parent, Game& game, const HaremMapParams& params);

    /// Tab 1 shows the beauties and tab 2 the palaces, each built anew from the player state.
    void reloadSubGroup(int index);

private:
    void addTabs(int current);
    /// The palace tab's one page, which scrolls but turns no page: it holds every palace that the map offers.
    Group& createParamsData();
    void addPalaceRow(Group& row, const Palace& palace);
    void addUpgradeCountdown(Group& row, const Palace& palace, Point start);
    void goBack();

    double xCoord_;
    Handle<Group> tabBar_;
    Handle<Group> content_;
};

}  // namespace palace::harem
