#pragma once

#include "platform/display/held.h"
#include "rules/harem/consort_tables.h"
#include "screens/harem/consort/consort_actions.h"
#include "ui/boxes/modal_box.h"

namespace palace::harem {

/// The three ways to spend time with the beauty of a palace: talk, play and a gift. A confirmed one is kept at once and
/// shows its picture; two seconds after the reply the panel goes and `onKept` redraws what it changed.
class InteractionPanel : public ModalBox {
public:
    InteractionPanel(Parent parent, Game& game, int position, Callback onKept);

    /// Offers to pay the gift in gold, as when no gift is left.
    void offerGold();

private:
    void addCurrencies();
    void addRow(Interaction kind, double y);
    [[nodiscard]] std::string costLine(Interaction kind) const;
    void choose(Interaction kind);
    void send(Interaction kind, bool inGold);
    void showResult(const ConfirmedInteraction& interaction);
    void keep(const ConfirmedInteraction& interaction);
    [[nodiscard]] const BeautyRow* seatedBeautyRow() const;

    int position_;
    Held<Callback> onKept_{*this};
};

}  // namespace palace::harem
