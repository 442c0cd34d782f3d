/*
 * Parses hand-written arena replies into a ranking and into an opponent, and checks what the
 * readers make of them. The tables come from the session's own game, so the expected values are
 * looked up in the same data that the readers use. The opponent goes one step further, through
 * lineupOf, which turns it into the lineup a fight takes.
 */
#include "screens/warriorScene/arena_store.h"

#include <gtest/gtest.h>

#include "playtest/session.h"
#include "ui/view.h"

namespace palace::arena {
namespace {

class ArenaReplies : public testing::Test {
protected:
    const Tables& tables() { return session.game().gSetting; }

    playtest::Session session;
};

TEST_F(ArenaReplies, TheRankingIsOrderedAroundThePlayer) {
    Ranking ranking = readPaiwei(tables(), JsonReader::parse(R"({"FightTimes":1,"Rank":20,"Score":5,"AddScore":2,
        "TopTen":[],"OpponentList":[[[7,"b",3,30,0,[0,29],[0,1]],0],[[8,"a",3,10,1,[9,0,10,11,12],[]],0]]})",
                                                             "reply"));
    // The reply lists rank 30 before rank 10; the reader sorts by rank, so opponent 8 comes first.
    const ArenaEntry above = ranking.opponents.at(0);
    const ArenaEntry below = ranking.opponents.at(1);
    EXPECT_EQ(above.opponentId, 8);
    // Zeros are skipped and three portraits are the limit: [9,0,10,11,12] gives three.
    EXPECT_EQ(above.t_img.size(), 3);
    ASSERT_EQ(below.t_img.size(), 1);
    EXPECT_EQ(below.t_img.front().starLevel, 4);
    EXPECT_EQ(ranking.getTiaozhanRank(above), 10);
    // Against an opponent ranked below the player, at 30, the result is the player's own 20.
    EXPECT_EQ(ranking.getTiaozhanRank(below), 20);
    for (const auto& [rank, index] : {std::pair{1, 0}, {20, 1}, {30, 1}, {31, 2}}) {
        ranking.rank = rank;
        // The index counts the opponents ranked strictly better: at 30 the tie does not count, at
        // 31 both do.
        EXPECT_EQ(ranking.ownIndex(), index) << rank;
    }
}

TEST_F(ArenaReplies, AnOpponentTakesItsDefaultsAndGivesItsAddsToTheLineup) {
    const Opponent opponent = readOpponent(tables(), JsonReader::parse(R"({"Base":[1,"a",9,500],
        "BattleArray":[0,52,0,0,0,0],"Minister":[[52,9,4,0,0,1,[],[],[],[0],[],0,0,0,0,0]],
        "Beauty":[[16,3,2,0,0],[16,3,999,0,2,0,1]],"AddAtt":[10,20,30]})",
                                                                       "reply"));
    const auto& consorts = opponent.rival.consorts;
    EXPECT_EQ(consorts.at(0).titleId, 1);
    EXPECT_EQ(consorts.at(0).addAtt, tables().palaceAtt.at(2).charm);
    // The third number of a consort's row picks the palaceAtt row: 2 gives that row's charm, while
    // 999 gives 0 rather than an error.
    EXPECT_EQ(consorts.at(1).addAtt, 0);
    EXPECT_EQ(consorts.at(1).starLevel, 4);
    EXPECT_EQ(opponent.rival.reinforcements, Reinforcements{});

    const OtherLineup lineup = lineupOf(tables(), opponent);
    // AddAtt arrives in percent: 10, 20, 30 become 0.1, 0.2, 0.3.
    EXPECT_EQ(lineup.other_mBattleArray.at(MinisterKey{52}).stats.bTitle_mAtt, (MainAttributes{0.1, 0.2, 0.3}));
    EXPECT_EQ(lineup.other_bBattleArray.at(1).breakStarLevel, 1);
}

}  // namespace
}  // namespace palace::arena
