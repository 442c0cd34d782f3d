#pragma once

#include "ui/controls.h"
#include "ui/view.h"

namespace palace {

/// The hub's four ways out and its mail button, with a toggle that slides them away.
class BottomBar : public View {
public:
    /// `beforeMall` runs just before the mall is entered.
    BottomBar(Parent parent, Game& game, Callback beforeMall);

    void removeGroup() { remove(); }

private:
    void addStrip(Callback beforeMall);
    void addMail();
    void toggle();

    Handle<Group> strip_;
    Handle<Group> mail_;
    Handle<Button> toggle_;
    bool isOpen_ = true;
};

Handle<BottomBar> bottomBtn(Game& game, Group& parent, Callback beforeMall = {});

struct ChatParams {
    Handle<DisplayObject> chatBtn;  ///< hidden while the panel is open
};

namespace scene {
inline constexpr SceneId<ChatParams> chat{"chatScene"};
}

/// A tab on the left edge that opens the world chat.
Handle<Group> create_chatBtn(Game& game, Group& parent);

}  // namespace palace
