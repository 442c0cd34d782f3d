#pragma once

#include "platform/display/held.h"
#include "ui/boxes/modal_box.h"

namespace palace::harbor {

struct SpeedUpOptions {
    Handle<Group> countdown;  ///< the dock's own, which goes on ticking in the dialog
    Callback onClosing;       ///< the last chance to take the countdown back
    Callback onShortened;     ///< by an item
    Callback onFinished;      ///< with gold
};

/// Offers to shorten a voyage with an item, or to end it for the gold that it would cost at opening.
class SpeedUpDialog : public ModalBox {
public:
    SpeedUpDialog(Parent parent, Game& game, int dock, SpeedUpOptions options);

private:
    void addItemOffer();
    void addGoldOffer(Amount price);
    void addOffer(double y, const std::string& image, const std::string& title, const std::string& effect);
    [[nodiscard]] Seconds remaining() const;
    void useItem();
    void useGold(Amount price);
    void dismiss();

    int dock_;
    Held<SpeedUpOptions> options_{*this};
};

}  // namespace palace::harbor
