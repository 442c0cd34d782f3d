#pragma once

#include <vector>

#include "rules/treasury/bag.h"
#include "ui/controls.h"
#include "ui/list/paged_list.h"
#include "ui/view.h"

namespace palace::treasury {

/// The item bag. An action draws its page again in place; only opening a gift lists the bag afresh.
class PropScene : public Screen {
public:
    PropScene(Parent parent, Game& game);

private:
    void propView();
    void reloadCurrentPage() { list_->redraw(); }

    void drawGift(Group& entry, int giftId);
    void drawItem(Group& entry, int itemId);
    void addItemControls(Group& entry, const TreasureRow& item);
    /// A grey control sounds and does nothing.
    void addControl(Group& entry, std::string_view name, bool isLive, Point center, Callback action);

    void onUseCurrencyPressed(int itemId);
    void useCurrency(int itemId, Amount count);
    void combine(const TreasureRow& item);
    void openRecipe(int itemId);
    void openGift(int giftId);

    std::vector<PropEntry> allProp_;
    Handle<Group> propListGroup_;
    Handle<PagedList> list_;
};

}  // namespace palace::treasury
