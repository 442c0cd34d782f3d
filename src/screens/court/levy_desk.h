#pragma once

#include "screens/court/levy_actions.h"
#include "ui/view.h"

namespace palace::court {

/// The court's levy button with its counter. Levies regenerate for as long as it is shown.
class LevyDesk : public View {
public:
    LevyDesk(Parent parent, Game& game);

private:
    void onPressed();
    void coolTimeListener();
    void setLevyTimes();

    /// The effects of a levy that the server has accepted.
    void levyActtion(const LevyYield& yield);
    void showCoins();
    void stampMultiplier(int mult);
    void levyAnimation2(Amount silver);

    Handle<Sprite> shimmer_;
    Handle<Text> counter_;
};

}  // namespace palace::court
