#pragma once

#include <vector>

#include "ui/scenes/hanlin_scenes.h"
#include "ui/view.h"

namespace palace::hanlin {

/// Chooses the piece for one of a minister's slots, from all of that kind, whoever wears them.
class GearPickerScene : public Screen {
public:
    GearPickerScene(Parent parent, Game& game, const GearPickerParams& params);

private:
    [[nodiscard]] std::vector<GoodsKey> equipmentList() const;

    void drawRow(Group& row, GoodsKey key);
    void addCard(Group& row, GoodsKey key, const Goods& piece);
    void addAttribute(Group& row, const Goods& piece);

    void select(GoodsKey key);
    void returnToMinister();

    GearPickerParams slot_;
    std::vector<GoodsKey> equipmentIds_;
};

}  // namespace palace::hanlin
