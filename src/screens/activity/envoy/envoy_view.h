#pragma once

#include "platform/display/held.h"
#include "ui/boxes/modal_box.h"
#include "ui/controls.h"
#include "ui/view.h"

namespace palace::activity {

/// Envoy visits: today's destination, and the button that sends an envoy there, first for free and then for gold.
class EnvoyView : public View {
public:
    /// `reopen` opens the view anew after a visit.
    EnvoyView(Parent parent, Game& game, Callback reopen);

private:
    void draw();
    void addDescription();
    void addControls();
    void onVisitPressed();
    void visit();
    /// The ride to the destination, which ends in the awards.
    void playJourney(std::vector<AwardCard> awards);

    Held<Callback> reopen_{*this};
    Handle<Button> visitButton_;
};

/// Asks before a paid visit, naming its price.
class VisitConfirmBox : public ModalBox {
public:
    VisitConfirmBox(Parent parent, Game& game, Amount price, Callback onGo);

private:
    Held<Callback> onGo_{*this};
};

}  // namespace palace::activity
