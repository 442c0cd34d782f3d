#include <algorithm>

#include <gtest/gtest.h>

#include "core/game.h"
#include "playtest/session.h"
#include "ui/router/loader.h"
#include "ui/scenes/shop_scenes.h"
#include "ui/view.h"

// A VIP gift claimed where the recharge screen was entered straight from another screen, with the equipment not
// loaded yet: a journey cannot reach a level with an equipment gift.
namespace palace::recharge {
namespace {

TEST(VipGiftTest, EquipmentClaimedBeforeTheBagsAreLoadedWaitsForTheirLoad) {
    playtest::Session session;
    session.run("login patron");
    session.run("tap image juanClose.png");
    session.wait(500ms);
    Game& game = session.game();
    PlayerState& player = game.rt.data;
    // As after a login whose court did not open the sign-in panel, which loads the equipment.
    player.cmdFlag.erase("5001");
    player.goods = {};

    // The server is asked nothing about the level here: its answer stands in for a VIP 3 player's.
    player.cost.VIPlv = 3;
    gotoScene(game, scene::recharge, {.flag = RechargeParams::Opens::Vip});
    session.run("until scene rechargeSceneForTreasure");
    session.run("expect text 3/12");
    session.run(R"(answer 12003 {"Stat":1,"GameObject":[[4,8,9001],[6,60000,80000]]})");
    session.run("tap image recharge/button/get.png");
    session.run("expect request 12003 VipGiftLv=3");
    session.include("tests/journeys/steps/take_award.play");
    session.include("tests/journeys/steps/take_award.play");
    session.run("until image recharge/yilingqu.png");
    const Goods* claimed = player.goods.find(GoodsKey{9001});
    ASSERT_NE(claimed, nullptr);
    EXPECT_EQ(claimed->id, 8);
    EXPECT_EQ(player.king.silver, 80000);

    // The load brings the bags as the server holds them, in place of what the claim put in.
    bool loaded = false;
    setData(game, "5001", [&] { loaded = true; });
    session.wait(0ms);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(player.goods.find(GoodsKey{9001}), nullptr);
    EXPECT_TRUE(std::ranges::any_of(player.goods.bags, [](const auto& bag) { return !bag.empty(); }));
}

}  // namespace
}  // namespace palace::recharge
