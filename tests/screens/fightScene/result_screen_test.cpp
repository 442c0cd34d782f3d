/*
 * Shows the victory panel with and without the multiplier banner and compares the boxes of the
 * hint, the banner and the ministers' panels. The lineup is filled first, and for each set of
 * multiples the result is stored before the campaign map is entered to show it.
 */
#include <gtest/gtest.h>

#include "playtest/session.h"
#include "rules/lookups.h"
#include "screens/fightScene/campaign/session.h"
#include "ui/scenes/fight_scenes.h"
#include "ui/view.h"

namespace palace::campaign {
namespace {

// Expects exactly one match. If there is none, an empty box lets the test go on and report the
// rest.
Rect shown(playtest::Session& session, std::string_view image) {
    const auto found = session.find("image", image);
    EXPECT_EQ(found.size(), 1u) << image;
    return found.empty() ? Rect{} : found.front().box;
}

TEST(VictoryPanel, TheHintToGoOnStandsClearOfTheMultiplierBannerAndOfTheMinisters) {
    playtest::Session session;
    session.run("login veteran");
    session.include("tests/journeys/steps/to_roster.play");
    Game& game = session.game();
    Lineup& lineup = game.rt.data.ministerBattleArray;
    auto owned = game.rt.data.userMinister.begin();
    // Stops at whichever ends first, the slots or the ministers owned.
    for (std::size_t slot = 0; slot < lineup.size() && owned != game.rt.data.userMinister.end(); ++slot) {
        lineup[slot] = owned++->first;
    }
    // With three or fewer the panels would not reach down to the second row, nearest to the hint.
    ASSERT_GT(workMinisterCount(game.rt.data).size(), 3u) << "two rows of ministers";
    for (const std::array<double, 3> multiples : {std::array{1.0, 1.0, 1.0}, {2.0, 1.0, 1.5}}) {
        game.rt.data.expMultiple = multiples;
        sessionOf(game).campaignResult = {.isWin = true};
        gotoScene(game, scene::campaignMap, CampaignEntry::FightResult);
        session.run("until image winbg");
        session.wait(500ms);

        const Rect hint = shown(session, "fightScene/dikuang.png");
        for (const ShownObject& panel : session.find("image", "map/fight/beijing.png")) {
            EXPECT_LE(panel.box.bottom(), hint.y) << "a minister's panel";
        }
        // Multiples of 1 bring no banner, and the hint itself is centred at 764. Otherwise the
        // banner takes that height and the hint must end above it.
        if (multiples[0] == 1) {
            EXPECT_EQ(hint.center().y, 764);
            continue;
        }
        const Rect banner = shown(session, "map/fight/gf1.png");
        EXPECT_EQ(banner.center(), (Point{240, 764}));
        EXPECT_LE(hint.bottom(), banner.y);
    }
}

}  // namespace
}  // namespace palace::campaign
