#pragma once

#include "platform/widgets/scroll_view.h"
#include "ui/boxes/modal_box.h"
#include "ui/controls.h"
#include "ui/view.h"

namespace palace::court {

/// The month's calendar, signed once a day, over a strip of chests that open as the days add up.
class SignInPanel : public ModalBox {
public:
    /// `onClosed` runs when its close button has removed it.
    SignInPanel(Parent parent, Game& game, const Callback& onClosed);

private:
    void addSignButton();
    void addCalendar();
    [[nodiscard]] Point cellOf(int day) const;
    void markDay(int day);

    void sign();
    void stampToday();
    void showSignedState();

    void bottomImgsGroup();
    void addChestProgress();
    void addChest(int chest);
    void claim(int chest);

    Handle<Group> panel_;
    Handle<Button> signButton_;
    Handle<Image> signedBadge_;
    Handle<ScrollView> strip_;
};

}  // namespace palace::court
