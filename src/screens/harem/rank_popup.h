#pragma once

#include "platform/display/held.h"
#include "screens/harem/rank_text.h"
#include "ui/boxes/modal_box.h"

namespace palace::harem {

/// One beauty's rank beside the next, with the buttons that promote and demote her.
class RankPopup : public ModalBox {
public:
    /// `onRankChanged` gets her new rank, once the pop-up has closed.
    RankPopup(Parent parent, Game& game, BeautyKey beautyOnlyId, Then<int> onRankChanged);

private:
    [[nodiscard]] const Beauty& beauty() const { return player().userBeauty.at(beautyOnlyId_); }

    void addRankBlock(int rank, TextId label, RankColors colors, double top);
    void addEtiquette();
    void promote();
    void askToDemote();
    void closeAt(int rank);

    BeautyKey beautyOnlyId_;
    Held<Then<int>> onRankChanged_{*this};
};

}  // namespace palace::harem
