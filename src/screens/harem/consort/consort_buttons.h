#pragma once

#include <functional>

#include "platform/display/held.h"
#include "rules/tables/table.h"
#include "screens/harem/consort/speech_bubble.h"
#include "ui/controls.h"
#include "ui/view.h"

namespace palace::harem {

struct ConsortButtonsOptions {
    Point interactButton;
    Point favourButton;
    std::function<int()> currentPosition;  ///< the palace of the page shown
    Callback onChanged;                    ///< redraws the page's figures
};

/// The interact and favour buttons of the consort seats, each with its own busy flag. The interaction panel, the
/// favour display and the beauty's speech bubbles are shown in this view, which ends with the screen.
class ConsortButtons : public View {
public:
    ConsortButtons(Parent parent, Game& game, ConsortButtonsOptions options);

private:
    void onInteract();
    void onFavour();
    /// Frees the flag when the bubble goes.
    Handle<SpeechBubble> say(const Lines& lines, double lineStep, bool& busy);
    [[nodiscard]] Seconds cooldownLeft() const;

    Held<ConsortButtonsOptions> options_;
    bool isInteractBusy_ = false;
    bool isFavourBusy_ = false;
};

}  // namespace palace::harem
