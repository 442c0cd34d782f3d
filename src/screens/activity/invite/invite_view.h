#pragma once

#include "platform/widgets/scroll_view.h"
#include "ui/view.h"

namespace palace::activity {

/// The invitation: who entered the player's code, the code itself, the rewards for invitees, and the entry of
/// another player's code.
class InviteView : public View {
public:
    InviteView(Parent parent, Game& game);

private:
    void load();
    void content_Top_Creat();
    void drawList();
    void drawRow(Group& row, std::size_t index);
    void claim(std::size_t index);
    void showClaimed(const AwardCard& reward);
    void openCodeDialog();
    void onCodeAccepted(const std::vector<AwardCard>& awards);

    Handle<Group> top_;
    Handle<ScrollView> list_;
    Handle<Group> dialog_;
};

}  // namespace palace::activity
