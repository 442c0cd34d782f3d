/*
 * Declares the screen whose drawing and handlers share the choice in params_. Handlers change that
 * choice first and then call for a redraw, which replaces everything in panel_.
 */
#pragma once

#include "platform/display/held.h"
#include "ui/controls.h"
#include "ui/scenes/treasury_scenes.h"
#include "ui/view.h"

namespace palace::treasury {

/// The refinery: one gem is washed with another, or upgraded with two.
class SynthesisScene : public Screen {
public:
    SynthesisScene(Parent parent, Game& game, GemRefineryParams params);

private:
    void drawPanel();
    void addInformation(const Gem& gem);
    void addWashing();
    void addUpgrading();
    void addBench(double top, TextId title, TextId hint);
    void addSlot(std::optional<GemKey> material, Point center, Callback onRelease);

    void pickMaterial(GemPurpose purpose);
    void onUpgradeSlotPressed(std::size_t slot);
    void onWashPressed();
    void onUpgradePressed();
    void showSuccess();
    void goBack();

    // The constructor's own initializer takes the place of this default.
    Held<GemRefineryParams> params_{*this};
    Handle<Group> panel_;
};

}  // namespace palace::treasury
