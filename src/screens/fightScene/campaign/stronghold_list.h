#pragma once

#include "platform/display/held.h"
#include "platform/widgets/scroll_view.h"
#include "screens/fightScene/campaign/king_info_bar.h"
#include "screens/fightScene/campaign/session.h"
#include "ui/controls.h"

namespace palace::campaign {

/// The strongholds of the chosen chapter, in the chosen mode.
class StrongholdList : public View {
public:
    struct Exits {
        std::function<void(Mode)> toMode;
        Callback back;
    };

    StrongholdList(Parent parent, Game& game, Exits exits);

private:
    bool runGuide();
    void addModeButton(Group& body, Mode mode, const ButtonImages& images, Point center);
    void switchTo(Mode mode);
    void addNamesLine(Group& body);
    void addRow(int stronghold, const VisibleStrongholds& visible);
    void restorePosition();
    void onRowTapped(int stronghold);
    /// Opens the panel under one row, or under none, and moves the rows to suit.
    void showPanel(std::optional<int> stronghold);
    void fight(int stronghold);
    [[nodiscard]] Site site(int stronghold) const { return {mode_, chapter_, stronghold}; }

    Held<Exits> exits_{*this};
    Mode mode_;
    int chapter_;
    Handle<KingInfoBar> header_;
    Handle<ScrollView> scroller_;
    std::vector<Handle<Group>> rows_;
    Handle<Group> panel_;
    std::optional<int> openRow_;
};

}  // namespace palace::campaign
