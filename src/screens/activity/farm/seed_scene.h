#pragma once

#include <string>
#include <vector>

#include "screens/activity/farm/scenes.h"
#include "ui/view.h"

namespace palace::activity {

/// A seed that the player owns, as the seed choice lists it.
struct SeedEntry {
    int id = 0;
    std::string name;
    Amount num = 0;
    std::string describe;
    Seconds growTime = 0;
};

/// The seeds owned, in item order.
[[nodiscard]] std::vector<SeedEntry> ownedSeeds(const Tables& tables, const PlayerState& state);

/// The seeds owned, in pages, each with a button that plants it in the plot chosen on the farm.
class SeedScene : public Screen {
public:
    SeedScene(Parent parent, Game& game, SeedChoiceParams params);

private:
    void drawRow(Group& row, std::size_t index);
    void backToFarm();

    SeedChoiceParams params_;
    std::vector<SeedEntry> seeds_;
};

}  // namespace palace::activity
