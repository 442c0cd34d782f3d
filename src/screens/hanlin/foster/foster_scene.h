#pragma once

#include <optional>

#include "ui/view.h"

namespace palace::hanlin {

/// The hall's third tab. It shows one of three views: nobody chosen yet, the list to choose from, or one minister.
class FosterScene : public Screen {
public:
    FosterScene(Parent parent, Game& game);

private:
    void fosterEmptyView();
    void fosterChooseView(std::optional<MinisterKey> shownBefore);
    void fosterAttView(MinisterKey key);

    Handle<Group> view_;
};

}  // namespace palace::hanlin
