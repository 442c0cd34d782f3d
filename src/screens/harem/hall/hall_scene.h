#pragma once

#include "ui/scenes/harem_scenes.h"
#include "ui/view.h"

namespace palace::harem {

enum class HallTab { Selection = 1, Fragments, Gallery };

/// The beauty hall: the beauties whom achievements unlock, those whom fragments make, and the gallery, in three tabs.
/// Every entry opens on the first.
class BeautyHallScene : public Screen {
public:
    BeautyHallScene(Parent parent, Game& game, const BeautyHallParams& params);

    /// Replaces the content with that of `tab`, just above the background.
    void reloadSubGroup(HallTab tab);

private:
    void addTopBar(HallTab current);
    void goBack();

    Handle<Image> background_;
    Handle<Group> subGroup_;
    Handle<Group> topBtnGroup_;
};

}  // namespace palace::harem
