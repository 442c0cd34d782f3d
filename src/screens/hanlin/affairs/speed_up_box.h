#pragma once

#include "platform/display/held.h"
#include "ui/boxes/modal_box.h"

namespace palace::hanlin {

/// Offers to shorten a running task with an item, or to end it for gold.
class SpeedUpBox : public ModalBox {
public:
    /// `onHastened` runs when the server has confirmed either, which is after the box has closed.
    SpeedUpBox(Parent parent, Game& game, std::size_t queue, Callback onHastened);

private:
    enum class Payment { Item, Gold };

    [[nodiscard]] Seconds timeLeft() const;
    void addOffer(double y, const char* icon, const std::string& title, TextId effect, TextId ownedLabel, Amount owned);
    void use(Payment payment);

    std::size_t queue_;
    Amount price_;  ///< fixed when the box opens
    Held<Callback> onHastened_{*this};
};

}  // namespace palace::hanlin
