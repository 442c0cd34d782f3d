#pragma once

#include "screens/court/levy_actions.h"
#include "ui/view.h"

namespace palace::court {

/// Offers one more levy for a token or for gold, or says that today's are used up.
class ForcedLevyView : public View {
public:
    ForcedLevyView(Parent parent, Game& game, Then<LevyYield> onLevied);

private:
    void onRelease() override { onLevied_ = nullptr; }

    void addUsedUp();
    void addOffers();
    void addBaseAmount();
    void addOffer(double y, const char* icon, const std::string& title, Amount price, Amount owned);
    void addCountdown();
    void force(LevyPayment payment);

    Then<LevyYield> onLevied_;
};

}  // namespace palace::court
