#pragma once

#include "screens/fightScene/battle/duel_store.h"
#include "ui/boxes/modal_box.h"
#include "ui/view.h"

namespace palace::activity {

/// Strategy duels: the rivals that the server offers, the player's defence win rate and the challenges left today.
class DuelView : public View {
public:
    DuelView(Parent parent, Game& game);

private:
    void drawList();
    void addRival(Group& list, const fightScene::DuelOpponent& rival, std::size_t index, double y);
    void addRefresh();
    void onRefreshPressed();
    void onChallengePressed(std::size_t index);

    Handle<Group> list_;
    /// As drawn: what decides the challenge buttons until the next drawing.
    int challengesLeft_ = 0;
};

/// Offers a war flag for one more challenge.
class WarFlagBox : public ModalBox {
public:
    WarFlagBox(Parent parent, Game& game, std::size_t rival);
};

}  // namespace palace::activity
