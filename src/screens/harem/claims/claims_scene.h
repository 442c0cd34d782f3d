#pragma once

#include "screens/harem/hall/hall_actions.h"
#include "ui/list/paged_list.h"
#include "ui/view.h"

namespace palace::harem {

/// The beauties that achievement counters earn, and their claims.
class ClaimsScene : public Screen {
public:
    ClaimsScene(Parent parent, Game& game);

private:
    void drawRow(Group& row, std::size_t index);
    void claim(int claimId);
    void showGain(const BeautyGain& gain);

    Handle<PagedList> list_;
};

}  // namespace palace::harem
