#pragma once

#include "platform/display/held.h"
#include "ui/controls.h"
#include "ui/view.h"

namespace palace::activity {

/// The state banquet: the stamina, what a banquet restores, a line for each of the day's windows and the drum that
/// holds it.
class BanquetView : public View {
public:
    /// `reopen` opens the view anew after a banquet.
    BanquetView(Parent parent, Game& game, Callback reopen);

private:
    [[nodiscard]] std::string staminaLine() const;
    void draw();
    void addWindowLines(const DateTime& now);
    void hold();

    Held<Callback> reopen_{*this};
    Handle<Text> curttenTiliText_;
    Handle<Button> drum_;
};

}  // namespace palace::activity
