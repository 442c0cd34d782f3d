#pragma once

#include "ui/list/paged_list.h"
#include "ui/view.h"

namespace palace::harem {

/// The first tab of the beauty hall: the beauties whom achievement counters unlock, claimed one by one.
class SelectionView : public View {
public:
    SelectionView(Parent parent, Game& game);

private:
    void drawRow(Group& row, std::size_t index);
    void claim(int claimId);

    Handle<PagedList> list_;
};

}  // namespace palace::harem
