#pragma once

#include "screens/activity/exchange/exchange_actions.h"
#include "ui/list/paged_list.h"

namespace palace::activity {

/// The item exchange: rewards for items, gold, silver or gems, in pages, with the time left until the event ends.
class ExchangeView : public View {
public:
    ExchangeView(Parent parent, Game& game);

private:
    void draw();
    void drawRow(Group& row, std::size_t index);
    void addCostStrip(Group& row, const ExchangeOffer& offer, Point start);
    void addButtonOf(Group& row, std::size_t index);
    void exchange(std::size_t index);
    void showShortfall(std::size_t index);
    void showCosts(const std::vector<ExchangeEntry>& costs, TextId title);
    [[nodiscard]] const ItemExchange& state() const { return game_.state<ItemExchange>(); }

    Handle<PagedList> list_;
};

}  // namespace palace::activity
