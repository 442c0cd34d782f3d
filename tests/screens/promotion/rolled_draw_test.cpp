#include <gtest/gtest.h>

#include "core/game.h"
#include "playtest/session.h"
#include "rules/acquisition.h"
#include "rules/promotion/draws.h"
#include "screens/promotion/draw_actions.h"
#include "screens/promotion/recharge_offer.h"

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

    RolledCard card{.code = "8002", .type = 102, .configId = 28, .price = 1'000'000};
    bool isDone = false;
    const auto offer = [&game] { offerRecharge(game); };
    claimRolledCard(
        game, card, [&] { isDone = true; }, offer);
    session.run("expect text 元寶不足");
    session.run("expect no request 8002");

    // The realm records the roll, and takes it as the top tier's free draw.
    const Amount gold = game.rt.data.cost.gold;
    card.isFree = true;
    claimRolledCard(
        game, card, [&] { isDone = true; }, offer);
    session.run("until request 8002");
    session.wait(500ms);
    session.run(
        "expect request 8002 Type=102 ConfigID=28 Attack=465 Defend=326 Armies=1765 Position=[43] "
        "PositionID=43 SkillID=43 Star=4");
    session.run("expect request 14001");
    EXPECT_TRUE(isDone);
    EXPECT_TRUE(isMinisterHave(game.rt.data, 28));
    EXPECT_EQ(game.rt.data.cost.gold, gold);
    session.run("expect mirror");

    // One whom the role already has is refused, and changes nothing.
    isDone = false;
    claimRolledCard(
        game, card, [&] { isDone = true; }, offer);
    session.run("until text 已擁有此名臣");
    EXPECT_FALSE(isDone);
    session.run("expect mirror");
}

}  // namespace
}  // namespace palace::promotion
