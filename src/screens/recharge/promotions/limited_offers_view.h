#pragma once

#include <cstddef>

#include "platform/display/held.h"
#include "screens/recharge/promotions/tab_pieces.h"

namespace palace::promotions {

/// Offers sold once each, for gold or silver, fetched anew whenever the tab opens and after each purchase.
class LimitedOffersView : public View {
public:
    LimitedOffersView(Parent parent, Game& game, TabContext context);

private:
    void load();
    void drawList();
    void addOffer(Group& list, std::size_t place);
    void buy(std::size_t place);
    void showBought(const AwardCard& goods);

    Held<TabContext> context_{*this};
    Handle<Group> list_;
};

}  // namespace palace::promotions
