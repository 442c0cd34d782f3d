#pragma once

#include "rules/hanlin/other_lineup.h"
#include "ui/scenes/hanlin_scenes.h"
#include "ui/view.h"

namespace palace::hanlin {

/// The consorts who fight beside a lineup, the player's or another's.
class ConsortLineupScene : public Screen {
public:
    ConsortLineupScene(Parent parent, Game& game, const HanlinParams& params);

private:
    void drawRow(Group& row, const LineupConsort& consort);
    void addChance(int consorts);
};

}  // namespace palace::hanlin
