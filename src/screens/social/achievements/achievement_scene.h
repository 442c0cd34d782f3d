#pragma once

#include <optional>
#include <string>
#include <vector>

#include "screens/social/achievements/achievement_actions.h"
#include "ui/pieces/progress_bar.h"
#include "ui/view.h"

namespace palace::achievements {

/// Every achievement of the table, each a row that follows one counter through its stages; a reached stage is claimed
/// from the row's bag, and a tap on a row shows its stages.
class AchievementScene : public Screen {
public:
    AchievementScene(Parent parent, Game& game);

private:
    /// What a place of the list shows: the row of the table, and the parts that a claim or a tap changes.
    struct Slot {
        int row = 0;
        Handle<Group> group;
        Handle<Group> badge;
        Handle<ProgressBar> bar;
        Handle<Group> details;  ///< made the first time that the row opens
    };

    void addFrame();
    void createAchieveScrollView();
    void addRow(std::size_t position);
    void addBadge(std::size_t position);
    void refreshBar(std::size_t position);

    void toggle(std::size_t position);
    void expand(std::size_t position, bool isOpen);
    void addDetails(std::size_t position);

    void getAchieveListener(std::size_t position);
    void showAwards(std::size_t position, const ClaimedStage& claimed);
    [[nodiscard]] std::string awardLine(const AchievementAward& award, int count) const;

    std::vector<Slot> slots_;
    std::optional<std::size_t> expanded_;
};

}  // namespace palace::achievements
