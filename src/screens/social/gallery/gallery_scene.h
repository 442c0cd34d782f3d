#pragma once

#include "ui/scenes/social_scenes.h"
#include "ui/view.h"

namespace palace::gallery {

/// The gallery as a screen of its own, or, built by `createOverlay`, as the grid that a host screen inserts and
/// removes. The grid itself is a `GalleryView`.
class GalleryScene : public Screen {
public:
    GalleryScene(Parent parent, Game& game, const GalleryParams& params);
};

}  // namespace palace::gallery
