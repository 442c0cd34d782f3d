#pragma once

#include "ui/view.h"

namespace palace::promotion {

/// One tier's scroll, with its price and when it is next free. It is drawn about its origin.
class TierPanel : public View {
public:
    TierPanel(Parent parent, Game& game, int tier);

    [[nodiscard]] bool isFree() const { return !isTimer_ && !noTimes_; }
    /// Shows the state that a draw of this tier has left.
    void showDrawn();

private:
    struct GuaranteeTexts {
        TextId fresh, now, lead, tail;
    };

    void addPrice();
    void changeTimerText();
    void showGuarantee(const GuaranteeTexts& texts);

    int tier_;
    bool isTimer_ = false;
    bool noTimes_ = false;
    Handle<Text> timerText_;
    Handle<Text> guarantee_;
};

}  // namespace palace::promotion
