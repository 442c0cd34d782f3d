#pragma once

#include "rules/hanlin/offices.h"
#include "screens/hanlin/hall.h"
#include "ui/boxes/modal_box.h"

namespace palace::hanlin {

struct OfficeBoxOptions {
    MinisterKey minister;
    int positionId = 0;
    Callback onSwitch;
    Callback onChangeSkill;
    Callback onConfer;
};

/// What an office gives and takes, with the buttons that its status allows.
class OfficeBox : public ModalBox {
public:
    OfficeBox(Parent parent, Game& game, const OfficeBoxOptions& options);

private:
    // The panel is written downwards from `bottom_`, and centred once its height is known.
    void officeDetailPanel(const Minister& minister, OfficeStatus status);
    void addHeading(const std::string& heading);
    void addSkill();
    void addRequirements(const Minister& minister);
    void addTokens();

    void addChoices(const Minister& minister, const OfficeBoxOptions& options, double y);
    void showToken(int itemId);

    const OfficeRow& office_;
    Handle<Group> panel_;
    double bottom_ = 0;
};

}  // namespace palace::hanlin
