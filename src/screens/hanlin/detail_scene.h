#pragma once

#include "ui/controls.h"
#include "ui/scenes/hanlin_scenes.h"
#include "ui/view.h"

namespace palace::hanlin {

/// One of the player's ministers, with what he wears.
class DetailScene : public Screen {
public:
    DetailScene(Parent parent, Game& game, const MinisterParams& params);

private:
    void speak();
    void showGuide();

    void showItemInfo();
    void addFigures(const Minister& minister);
    void addEquipment(const Minister& minister, int kind);
    void addGem(const Minister& minister);

    void goBack();
    [[nodiscard]] Callback takingOff(int slot);
    /// Leads back here from the gem screens.
    [[nodiscard]] Callback wayBack() const;

    MinisterKey key_;
    BackTo backTo_;
    Handle<Group> page_;
};

}  // namespace palace::hanlin
