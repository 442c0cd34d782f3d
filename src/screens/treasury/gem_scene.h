#pragma once

#include <vector>

#include "ui/scenes/treasury_scenes.h"
#include "ui/view.h"

namespace palace::treasury {

/// The treasury's second tab: every gem.
class GemScene : public Screen {
public:
    GemScene(Parent parent, Game& game, const GemListParams& params);

private:
    void drawRow(Group& entry, GemKey key);

    std::vector<GemKey> keys_;
};

}  // namespace palace::treasury
