#pragma once

#include <optional>

#include "platform/display/held.h"
#include "screens/hanlin/foster/foster_actions.h"
#include "screens/hanlin/foster/foster_sheet.h"
#include "ui/controls.h"

namespace palace::hanlin {

/// One minister's fostering: roll a change, then keep it or give it up.
class FosterView : public View {
public:
    /// `onChooseOther` is called by a tap on the minister's card.
    FosterView(Parent parent, Game& game, MinisterKey key, Callback onChooseOther);

private:
    [[nodiscard]] const Minister& minister() const { return player().userMinister.at(key_); }

    void build();
    void addCard();
    void fillSheet();
    void addButtons();

    void onFosterPressed();
    void showRoll(std::optional<FosterRoll> roll);
    void announceRoll();
    void accept();
    void leave();

    MinisterKey key_;
    Held<Callback> onChooseOther_{*this};
    std::optional<FosterRoll> pendingRoll_;
    Handle<FosterSheet> sheet_;
    Handle<Button> fosterButton_;
    Handle<Group> decisionButtons_;
};

}  // namespace palace::hanlin
