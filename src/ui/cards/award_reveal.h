#pragma once

#include <string>
#include <vector>

#include "ui/cards/card.h"
#include "ui/controls.h"

namespace palace {

/// A dimmed screen above every scene on which something pops in before a turning light.
/// Its one button acts once: `onPressed` at the release, `onClose` a moment later, when the view has gone.
struct GainOptions {
    std::function<void(Group& content)> draw;
    std::string button;
    bool spin = true;  ///< false hides the light
    Callback onPressed;
    Callback onClose;
};
void presentGain(Game& game, const GainOptions& options);

struct AwardBoxOptions {
    Callback onClose;
    bool altTitle = false;
    bool spin = true;
};

/// Presents one gained thing, with its name under it. The box takes the card over.
void awardBox(Game& game, Card& card, const AwardBoxOptions& options = {});

/// The name of what an award gives; empty for a type or an id that has none.
std::string awardTitle(const Game& game, const AwardCard& award);

/// The medium card of an award, captioned with its title and count.
CardOptions awardCardOptions(const Game& game, const AwardCard& award);

/// Shows the awards one at a time and then calls `onDone`: at once when none of them is shown as a card.
/// `names` gives titles, by place among the shown awards, to those whose type has none.
void bounceOff(Game& game, std::vector<AwardCard> awards, Callback onDone = {}, std::vector<std::string> names = {});

}  // namespace palace
