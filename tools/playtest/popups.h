#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/display/stage.h"

namespace palace::playtest {

/// The kinds of pop-up box that a run has opened, and whether each was pictured. A box derived from `ModalBox` is of
/// its class's kind; a plain one is of the kind of the place in the code that made it.
class PopupWatch {
public:
    /// Notes the boxes shown now; `where` says which line opened them. A box that `isReached` not, one opened by a
    /// showcase, a login or a launch, needs no picture.
    void look(const Stage& stage, const std::string& where, bool isReached);
    /// Notes every control of a screen that would still answer a tap while a pop-up box or a blocker of that screen
    /// stands: one that lies outside it, at the centre of the control.
    void lookForLiveControls(Stage& stage, const std::string& where);
    /// A picture is taken: every box shown now is in it.
    void picture(const Stage& stage);

    /// Each kind of box that was opened and never pictured, with the line that first opened it.
    [[nodiscard]] std::vector<std::string> unpictured() const;
    /// Each control that answered outside a box or a blocker, with the box or blocker and the line that showed both.
    [[nodiscard]] std::vector<std::string> liveControls() const;

private:
    struct Kind {
        std::string openedBy;
        bool pictured = false;
    };

    std::map<std::string, Kind> kinds_;
    /// By the box or blocker and the control, the line that showed them first.
    std::map<std::pair<std::string, std::string>, std::string> liveControls_;
};

}  // namespace palace::playtest
