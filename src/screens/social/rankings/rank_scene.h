#pragma once

#include <optional>

#include "screens/social/rankings/rank_actions.h"
#include "ui/view.h"

namespace palace::rankings {

/// The rankings by national power and by battles, the player's own place in each, and a worship a day in each.
class RankScene : public Screen {
public:
    RankScene(Parent parent, Game& game);

private:
    void showTab(RankTab tab);
    void addTabs();
    void addRedDots();
    void addColumnTitles();
    void addOwnStrip();
    void addList();
    void addWorshipButton();
    void worshipIn(RankTab tab);
    void showWorship(RankTab tab, const WorshipGain& gain);

    std::optional<Rankings> data_;
    RankTab tab_ = RankTab::Power;
    Handle<Group> tabBar_;
    Handle<Group> dots_;
    Handle<Group> columnTitles_;
    Handle<Group> ownStrip_;
    Handle<Group> list_;
    Handle<Group> worshipButton_;
};

}  // namespace palace::rankings
