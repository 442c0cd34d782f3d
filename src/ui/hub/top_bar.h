#pragma once

#include <string>

#include "ui/pieces/progress_bar.h"
#include "ui/view.h"

namespace palace {

enum class TopBarMode { Plain, WithCountdowns };

/// The hub's status bar. Drawing it starts the stamina tick, which goes on after the bar has gone.
class TopBar : public View {
public:
    TopBar(Parent parent, Game& game, TopBarMode mode);

    /// Removes the bar and stops the tick.
    void removeGroup();
    /// Draws the figures again from the player state.
    void redrawFigures();

private:
    void addIdentity();
    void addPurse();
    void addBars();
    void addCountdowns(TopBarMode mode);

    Handle<Group> figures_;
    Handle<ProgressBar> stamina_;
    Handle<Text> nextPoint_;
    Handle<Text> untilFull_;
};

Handle<TopBar> kingBox(Game& game, Group& parent, TopBarMode mode = TopBarMode::Plain);

/// The latest top bar, while it is shown, draws its figures again: for a change that reaches the player state while
/// the bar stands, such as a purchase that the store reports over the hub.
void redrawShownTopBar(Game& game);

/// An amount as the bars show it: from a million up, in whole units of "萬".
std::string shortAmount(Amount amount);

}  // namespace palace
