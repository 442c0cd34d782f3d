#pragma once

#include <string>
#include <vector>

#include "rules/awards/award_card.h"
#include "screens/activity/farm/scenes.h"
#include "ui/view.h"

namespace palace::activity {

/// A raid on the farm, as the server reports it.
struct RaidReportRow {
    std::string time;
    std::string raider;  ///< the headline's first value
    std::string crop;    ///< its second
    bool isWon = false;
    std::vector<AwardCard> awards;  ///< type, id and count, as they came
};

/// The awards of a report in words: "稻穀種子x2,元寶x5。"; empty for none.
[[nodiscard]] std::string reportAwardText(const Game& game, const std::vector<AwardCard>& awards);

/// The raids on the farm, in pages, with their outcome and what they brought or took.
class RaidReportScene : public Screen {
public:
    RaidReportScene(Parent parent, Game& game, RaidReportParams params);

private:
    void drawRow(Group& row, std::size_t index);

    std::vector<RaidReportRow> reports_;
};

}  // namespace palace::activity
