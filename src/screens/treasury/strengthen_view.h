#pragma once

#include "screens/treasury/forge_view.h"

namespace palace::treasury {

/// Raises a piece's level for silver: by one, or at one tap as far as the silver goes.
class StrengthenView : public ForgeView {
public:
    StrengthenView(Parent parent, Game& game, const ForgeParams& params);

private:
    void drawPanel();
    void addPurse();
    void addFigures();

    /// Tells the player when the piece can rise no further.
    bool refusesAtLimit();
    void onStrengthenPressed();
    void onOneTapPressed();
    void showSuccess();
    void showOneTapSuccess();

    Handle<Group> panel_;
};

}  // namespace palace::treasury
