#pragma once

#include "platform/widgets/scroll_view.h"
#include "screens/warriorScene/arena_store.h"
#include "ui/controls.h"
#include "ui/view.h"

namespace palace::arena {

/// The top ten, the revenge list, and the opponents around the player's own row.
class RankingView : public View {
public:
    /// The box for an extra challenge is laid on `screen`.
    RankingView(Parent parent, Game& game, const Ranking& ranking, Group& screen);

private:
    Group& addRow(std::string_view background, int rank, const std::string& name, int level);
    void addEntry(const ArenaEntry& entry, std::string_view button, void (RankingView::*onPressed)(const ArenaEntry&));
    void addOwnRow(const Ranking& ranking);
    void showPoints();
    void scrollToOpening(const Ranking& ranking);
    void onLineup(const ArenaEntry& entry);
    void onChallenge(const ArenaEntry& target);

    Group& screen_;
    int fightTimes_;
    Handle<ScrollView> list_;
    Handle<Group> points_;
    double nextY_ = 0;
    double separatorY_ = 0;
    double ownRowBottom_ = 0;
};

}  // namespace palace::arena
