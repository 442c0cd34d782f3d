#pragma once

#include <functional>

#include "ui/common/palette.h"
#include "ui/controls.h"
#include "ui/view.h"

namespace palace::login {

/// The colour of a server's name, here and on the current-server panel.
inline constexpr Color serverNameColor = color::apricot;

/// The server of the last login, and beneath it all that there are. Its owner removes it.
class ServerList : public View {
public:
    /// `onChosen` hears the server's position in the route list.
    ServerList(Parent parent, Game& game, const std::function<void(int)>& onChosen, Callback onClose);

private:
    /// Returns its height.
    double addRow(Group& parent, int routeId, double top, const std::function<void(int)>& onChosen);
};

}  // namespace palace::login
