#pragma once

#include "rules/achievement.h"
#include "screens/hanlin/offices/office_box.h"
#include "screens/hanlin/offices/office_list.h"

namespace palace::hanlin {

/// One minister's offices: opening them, choosing among them, and resigning them.
class PositionScene : public Screen {
public:
    PositionScene(Parent parent, Game& game, const MinisterParams& params);

private:
    [[nodiscard]] const Minister& minister() const { return player().userMinister.at(params_.id); }

    void showExploit();
    void positionListView();
    /// True when a step is shown.
    bool runGuideStep();
    void positionBtnListener(int positionId);

    void confer(const OfficeRow& office);
    void holdCeremony(const OfficeRow& office, const Reached& reached);
    void askToResign();
    void showChange();
    void goBack();

    MinisterParams params_;
    double scrollY_ = 0;
    Handle<Group> exploit_;
    Handle<Group> listLayer_;
    Handle<OfficeList> positionList_;
    Handle<Group> box_;
};

}  // namespace palace::hanlin
