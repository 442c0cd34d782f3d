#pragma once

#include "screens/warriorScene/points_view.h"
#include "ui/view.h"

namespace palace::arena {

/// The arena: the ranking, the points exchange and the battle reports, a tab each.
class ArenaScene : public Screen {
public:
    ArenaScene(Parent parent, Game& game);

private:
    enum class Page { Ranking, Points, Reports };

    void show(Page page);
    void drawTabs(Page current);
    void showRanking();
    void showPoints();

    Handle<Group> pages_;
    Handle<Group> passing_;      ///< the ranking or the reports, which are made anew at each choice
    Handle<PointsView> points_;  ///< kept for the whole visit
    Handle<Text> tries_;
    Handle<Group> tabs_;
};

}  // namespace palace::arena
