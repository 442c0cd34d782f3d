#pragma once

#include "screens/warriorScene/arena_store.h"
#include "ui/view.h"

namespace palace::arena {

/// The items that points buy, then the awards for the best rank ever reached.
class PointsView : public View {
public:
    PointsView(Parent parent, Game& game, const Offers& offers);

    /// Brings the footer up to the store's points.
    void showPoints();

private:
    Group& addRow(const AwardCard& award);
    void addExchange(const Offer& offer);
    void addRankAward(const Offer& award, int maxRank);
    /// Each fills the group at its row's right with a button, or with the picture that stands for one.
    void drawExchangeControl(Group& control, const Offer& offer);
    void drawClaimControl(Group& control, const Offer& award, bool isReached);
    void reveal(const AwardCard& award);
    [[nodiscard]] const std::string& titleOf(const AwardCard& award) const;

    Handle<Group> rows_;
    Handle<Group> points_;
};

}  // namespace palace::arena
