#pragma once

#include "screens/harem/hall/hall_actions.h"
#include "ui/list/paged_list.h"
#include "ui/view.h"

namespace palace::harem {

/// The beauties' fragments held, and the synthesis of a beauty from them.
class FragmentsScene : public Screen {
public:
    FragmentsScene(Parent parent, Game& game);

private:
    void drawRow(Group& row, std::size_t index);
    void synthesise(int configId);
    void showGain(const BeautyGain& gain);

    Handle<PagedList> list_;
};

}  // namespace palace::harem
