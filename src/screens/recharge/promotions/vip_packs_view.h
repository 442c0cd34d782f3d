#pragma once

#include <vector>

#include "platform/display/held.h"
#include "rules/promotion/promotions.h"
#include "screens/recharge/promotions/tab_pieces.h"

namespace palace::promotions {

/// Gift packs for gold, some behind a VIP level, as the last gift list listed them. The server refuses what may not be
/// bought again, so a bought mark lasts only as long as the list shown.
class VipPacksView : public View {
public:
    VipPacksView(Parent parent, Game& game, TabContext context, const std::vector<promotion::GiftPack>& packs);

private:
    void addPack(Group& list, std::size_t place, const promotion::GiftPack& pack);
    void buy(const promotion::GiftPack& pack, const Handle<Group>& button, const Handle<Image>& bought);

    Held<TabContext> context_{*this};
};

}  // namespace palace::promotions
