#pragma once

#include "platform/display/held.h"
#include "platform/widgets/scroll_view.h"
#include "screens/fightScene/campaign/king_info_bar.h"
#include "screens/fightScene/campaign/session.h"
#include "ui/controls.h"

namespace palace::campaign {

/// The strongholds of a cleared chapter, to be won again without a battle.
class SweepList : public View {
public:
    struct Exits {
        Callback showResult;
        Callback back;
    };

    SweepList(Parent parent, Game& game, Exits exits);

private:
    // Each is added at `bottom_`, and moves it down.
    void addHeading(TextId mode, TextId remark, Color color);
    void addElitePlaceholder();
    void addRows(Mode mode);
    void addRow(const Site& site);

    void sweep(const Site& site);
    void playSweep();

    Held<Exits> exits_{*this};
    int chapter_;
    double bottom_ = 0;
    Handle<KingInfoBar> header_;
    Handle<ScrollView> scroller_;
};

}  // namespace palace::campaign
