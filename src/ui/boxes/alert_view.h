#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ui/common/palette.h"
#include "ui/controls.h"

namespace palace {

enum class AlertLayout {
    Lines,
    Cost,             ///< four texts: two lines, and a figure beside each, with the gold icon
    CostWithoutGold,  ///< the same without the icon
};

struct AlertOptions {
    std::vector<std::string> text;
    Callback okListener;      ///< runs while the alert is still shown
    Callback cancelListener;  ///< likewise, for cancel and close
    Color color = palace::color::blush;
    bool isGive = false;  ///< no close button
    bool isNoAudio = false;
    std::optional<double> heightCount;  ///< the frame's height; it also stretches the layout
    double negative = 0;                ///< moves one line, or four and more, further down
    bool isAward = false;
    std::vector<std::string> colorStr;  ///< keywords, of which each line highlights one
    AlertLayout layout = AlertLayout::Lines;
};

/// The modal question with OK, cancel and close, above every screen. Any of its buttons removes it.
Handle<Group> alertView(Game& game, AlertOptions options);

/// The tamper check's notice. It blocks the game until the player starts over from the login.
void showDataErrorView(Game& game);

}  // namespace palace
