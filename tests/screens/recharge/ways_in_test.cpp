#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/game.h"
#include "playtest/session.h"
#include "screens/promotion/recharge_offer.h"

// Every offer to buy gold leads to the recharge screen, on its packages.
namespace palace::recharge {
namespace {

struct WayIn {
    std::string name;
    std::vector<std::string> lines;
};

TEST(RechargeWaysIn, EachOfferOfGoldOpensTheRechargeScreen) {
    playtest::Session session;
    // 20 gold is short for the stamina box's price.
    session.run("login pauper");
    session.include("tests/journeys/steps/to_hub.play");
    const std::vector<WayIn> ways{
        {"the hub's button", {"tap image recharge2"}},
        {"the harbour's dialog", {"enter harbor.recharge", "tap image queding2"}},
        {"the nursery's box", {"enter nursery.goldShort", "tap image queding2"}},
        {"the stamina box",
         {"enter boxes.stamina", "wait 300", "tap image shiyong.png 2", "wait 300", "tap image queding2"}},
    };
    for (const WayIn& way : ways) {
        SCOPED_TRACE(way.name);
        for (const std::string& line : way.lines) session.run(line);
        session.run("until scene rechargeSceneForTreasure");
        session.run("expect image recharge/button/chongzhi_over.png");
        session.run("expect image recharge/button/price.png");
        session.run("tap image back1.png");
        session.run("until scene viewMainScene");
        session.wait(600ms);
    }

    // The draws' offer, made where a draw costs more gold than is held.
    promotion::offerRecharge(session.game());
    session.run("expect text 元寶不足");
    session.run("tap image queding2");
    session.run("until scene rechargeSceneForTreasure");
    session.run("expect image recharge/button/chongzhi_over.png");
}

}  // namespace
}  // namespace palace::recharge
