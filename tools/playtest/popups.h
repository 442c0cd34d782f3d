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
    /// A picture is taken: every box shown now is in it.
    void picture(const Stage& stage);

    /// Each kind of box that was opened and never pictured, with the line that first opened it.
    [[nodiscard]] std::vector<std::string> unpictured() const;

private:
    struct Kind {
        std::string openedBy;
        bool pictured = false;
    };

    std::map<std::string, Kind> kinds_;
};

}  // namespace palace::playtest
