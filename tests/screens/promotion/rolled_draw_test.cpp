#include <gtest/gtest.h>

#include "core/game.h"
#include "playtest/session.h"
#include "rules/promotion/draws.h"
#include "screens/promotion/draw_actions.h"

// The draw that the client rolls itself, which no screen offers.
namespace palace::promotion {
namespace {

TEST(RolledDraw, KeepsFiveStarsForVipsAndRecordsWhatIsPaidFor) {
    playtest::Session session;
    session.run("login graduate");
    Game& game = session.game();

    const auto random = makeRandom(1);
    for (const int vipLevel : {0, 1}) {
        int best = 0;
        for (int i = 0; i < 500; ++i) {
            const int id = rollMinister(game.gSetting, topTier, vipLevel, *random);
            best = std::max(best, game.gSetting.minister.at(id).starLevel);
        }
        EXPECT_EQ(best, 4 + vipLevel);
    }

    RolledCard card{.code = "8002", .type = 100, .configId = 28, .price = 1'000'000};
    bool isDone = false;
    claimRolledCard(game, card, [&] { isDone = true; });
    session.run("expect text 元寶不足");
    session.run("expect no request 8002");

    card.isFree = true;
    session.run(R"(answer 8002 {"Stat":1,"Gold":7,"MinisterID":900})");
    claimRolledCard(game, card, [&] { isDone = true; });
    session.wait(100ms);
    session.run("expect request 8002 Type=100 ConfigID=28 Attack Position SkillID Star=4");
    session.run("expect request 14001");
    EXPECT_TRUE(isDone);
    EXPECT_EQ(game.rt.data.userMinister.at(MinisterKey{900}).id, 28);
    EXPECT_EQ(game.rt.data.cost.gold, 7);
}

}  // namespace
}  // namespace palace::promotion
