#pragma once

#include "platform/widgets/scroll_view.h"
#include "ui/view.h"

namespace palace::activity {

/// Limited goods: items and gift packs for gold or silver, each bought once until the server offers anew. The list
/// stands where it stood after a purchase.
class LimitedGoodsView : public View {
public:
    LimitedGoodsView(Parent parent, Game& game);

private:
    void load();
    void drawList();
    void drawRow(Group& row, std::size_t place);
    void buy(std::size_t place);
    void showBought(const AwardCard& goods);

    Handle<Text> gold_;
    Handle<Group> list_;
    Handle<ScrollView> scroller_;
    double yPos_ = 0;
};

}  // namespace palace::activity
