#pragma once

#include "platform/display/held.h"
#include "screens/court/levy_actions.h"
#include "ui/boxes/modal_box.h"
#include "ui/view.h"

namespace palace::court {

/// Offers one more levy for a token or for gold, or says that today's are used up.
class ForcedLevyView : public ModalBox {
public:
    ForcedLevyView(Parent parent, Game& game, Then<LevyYield> onLevied);

private:
    void addUsedUp();
    void addOffers();
    void addBaseAmount();
    void addOffer(double y, const char* icon, const std::string& title, Amount price, Amount owned);
    void addCountdown();
    void force(LevyPayment payment);

    Held<Then<LevyYield>> onLevied_{*this};
};

}  // namespace palace::court
