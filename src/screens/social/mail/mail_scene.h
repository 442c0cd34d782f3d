#pragma once

#include <functional>

#include "ui/view.h"

namespace palace::mail {

enum class MailTab { Gift, Mail };

/// Draws the tab bar into a tab's own group, which it is rebuilt with: the view calls it first, naming itself.
using TabBuilder = std::function<void(MailTab current, Group& group)>;

/// The mail: the gifts to claim, and the system mails. It always opens on the gifts.
class MailScene : public Screen {
public:
    MailScene(Parent parent, Game& game);

private:
    void drawTabs(MailTab current, Group& group);
    void showTab(MailTab tab);

    Handle<Group> slot_;
};

}  // namespace palace::mail
