/*
 * Plays a list of awards as boxes shown one after another and checks the name in each box and the
 * moment the end callback runs. An empty list runs the callback at once, with no box to close.
 */
#include "screens/promotion/show_rewards.h"

#include "ui/toolkit_fixture.h"

namespace palace::claims {
namespace {

class ShowRewards : public ToolkitFixture {
protected:
    void closeAwardBox() {
        wait(750ms);
        tap({240, 600});
        tap({240, 600});
        wait(150ms);
    }
};

TEST_F(ShowRewards, NamesEachCardInTurnAndEndsAfterTheLast) {
    // Counts both calls: 1 after the empty list, still 1 while each of the three boxes is open, 2
    // once the third is closed.
    int endings = 0;
    showRewards(game, {}, [&] { ++endings; });
    EXPECT_EQ(endings, 1) << "nothing to show";

    const std::vector<AwardCard> rows{{.type = AwardType::Item, .id = 1, .count = 2},
                                      {.type = AwardType::DynamicGift, .id = 3, .count = 1},
                                      {.type = AwardType::Silver, .count = 500}};
    // The last argument is the name expected for the DynamicGift row; the silver row has no id and
    // is named by its count, 500.
    showRewards(
        game, rows, [&] { ++endings; }, "賀禮");
    // The box names an item by its title, under a card that shows the count.
    const std::string item = game.gSetting.treasure.at(1).title;
    for (const std::string& name : {item, std::string{"賀禮"}, std::string{"500"}}) {
        wait(750ms);
        EXPECT_EQ(shown("text"), Values{name});
        EXPECT_EQ(endings, 1);
        closeAwardBox();
    }
    EXPECT_EQ(endings, 2);
}

}  // namespace
}  // namespace palace::claims
