#pragma once

#include "ui/list/paged_list.h"
#include "ui/view.h"

namespace palace::harem {

/// The second tab of the beauty hall: the fragments held, and a beauty synthesised from enough of hers.
class FragmentView : public View {
public:
    FragmentView(Parent parent, Game& game);

private:
    void drawRow(Group& row, std::size_t index);
    void synthesise(int configId);

    Handle<PagedList> list_;
    std::vector<int> synthesised_;  ///< the beauties synthesised since the tab opened
};

}  // namespace palace::harem
