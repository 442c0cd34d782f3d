#pragma once

#include <string>

#include "platform/display/held.h"
#include "rules/harbor/harbor_tables.h"
#include "ui/controls.h"
#include "ui/view.h"

namespace palace::harbor {

/// "12/20": the diplomacy and its cap.
std::string diplomacyFigure(const PlayerState& player);

struct SeaListeners {
    Callback onDiplomacyAdded;
    Callback onSent;  ///< runs once the view has closed
};

/// The page on which a dock's next voyage is chosen: the seas on the left, the selected one on the right.
class SeaView : public View {
public:
    SeaView(Parent parent, Game& game, int dock, SeaListeners listeners);

private:
    [[nodiscard]] bool isOpen(int sea) const;
    void refreshDiplomacy();
    void select(int sea);
    void addListRow(int sea, bool isSelected);
    void addDetail(int sea);
    void addVoyageFigures(int sea);
    void addPreview(int sea);
    void go(int sea);

    int dock_;
    Held<SeaListeners> listeners_{*this};
    Handle<Text> diplomacy_;
    Handle<Group> page_;  ///< all that depends on the selection
};

}  // namespace palace::harbor
