#pragma once

#include "ui/scenes/hanlin_scenes.h"
#include "ui/view.h"

namespace palace::hanlin {

/// Shows what a minister's next star brings and costs, and buys it.
class PromoteStarScene : public Screen {
public:
    PromoteStarScene(Parent parent, Game& game, const MinisterParams& params);

private:
    [[nodiscard]] const Minister& minister() const { return player().userMinister.at(params_.id); }

    void addCurrentValues();
    void addValuesAfter();
    void addMaterials();
    void addDuplicates();
    void addItems();

    void onStarUpPressed();
    void sendPromoteStar(const Lineup& lineup);

    MinisterParams params_;
};

}  // namespace palace::hanlin
