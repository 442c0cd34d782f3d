#pragma once

#include "platform/display/held.h"
#include "ui/boxes/modal_box.h"

// The pop-ups of the harem map that open palaces and raise their levels.
namespace palace::harem {

/// Offers the next site for silver or for gold. It closes once the palace stands; after a refusal it stays.
class OpeningBox : public ModalBox {
public:
    OpeningBox(Parent parent, Game& game, Callback onOpened);

private:
    void addOffer(double x, TextId heading, const std::string& icon, Amount price, Callback onPress);
    void open(bool inGold);

    Held<Callback> onOpened_{*this};
};

/// What an upgrade of the palace at `position` gives and costs. Its build button closes it, then sends.
class UpgradeBox : public ModalBox {
public:
    UpgradeBox(Parent parent, Game& game, int position, Callback onStarted);

private:
    void build();

    int position_;
    Held<Callback> onStarted_{*this};
};

/// The time that the palace's upgrade still needs, counted down each second; at zero the finish button shows.
class CountdownBox : public ModalBox {
public:
    /// `onFinish` follows the finish button, once the box has gone.
    CountdownBox(Parent parent, Game& game, int position, Callback onFinish);

private:
    void tick();

    int position_;
    Handle<Text> timeLeft_;
    Handle<Button> finish_;
    Task countdown_;
    Held<Callback> onFinish_{*this};
};

}  // namespace palace::harem
