#pragma once

#include <vector>

#include "platform/display/held.h"
#include "ui/list/paged_list.h"
#include "ui/scenes/treasury_scenes.h"
#include "ui/view.h"

namespace palace::treasury {

/// Lists the gems that can serve one purpose, and lets the player choose among them.
class GemPickerScene : public Screen {
public:
    GemPickerScene(Parent parent, Game& game, GemPickerParams params);

private:
    [[nodiscard]] std::vector<GemKey> candidates() const;
    void drawRow(Group& entry, GemKey key);
    void addCheckBox(Group& entry, GemKey key);
    void toggle(GemKey key);
    void choose(GemKey key);
    void goBack();

    Held<GemPickerParams> params_{*this};
    std::vector<GemKey> keys_;
    /// The ticked upgrade materials. They become the choice only at OK.
    UpgradeMaterials selection_;
    Handle<PagedList> list_;
};

}  // namespace palace::treasury
