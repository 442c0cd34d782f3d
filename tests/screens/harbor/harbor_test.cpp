/*
 * Tests the harbor's voyages, diplomacy items, arrival chest and award board. The fixture enters
 * the harbor through the router and waits for the scene to settle; tests then change gold, items
 * or goods in the player data between script steps. Server replies that matter are set with an
 * answer line before the tap that asks for them.
 */
#include <gtest/gtest.h>

#include "playtest/session.h"
#include "rules/acquisition.h"
#include "rules/harbor/voyages.h"
#include "rules/treasury/equipment.h"
#include "ui/router/router.h"
#include "ui/scenes/treasury_scenes.h"
#include "ui/view.h"

// What a journey cannot set up: player states that the realm gives no veteran.
namespace palace::harbor {
namespace {

class Harbor : public testing::Test {
protected:
    Harbor() {
        session.run("login veteran");
        goInto(game(), way::harbor);
        play({"until scene harborScene", "wait 600"});
    }

    Game& game() { return session.game(); }
    PlayerState& player() { return game().rt.data; }
    void play(std::initializer_list<const char*> lines) {
        for (const char* line : lines) session.run(line);
    }
    void sail() { play({"tap image other/carriage.png", "tap image button/go.png", "wait 3000"}); }

    playtest::Session session;
};

TEST_F(Harbor, EachHourBegunCostsOneItemsPrice) {
    // A started hour counts in full: at 5 an item, 3600 seconds are one hour and cost 5, while
    // 3601 begin a second and cost 10.
    for (const auto& [remaining, price] : {std::pair{1, 5}, {3600, 5}, {3601, 10}}) {
        EXPECT_EQ(finishingPrice(game().gSetting, remaining, 5), price) << remaining;
    }
}

TEST_F(Harbor, WithoutGoldOrItemsNothingIsSent) {
    sail();
    // Too little for either purchase tried below. The grey button is the way by item, the other
    // the way by gold, and building a further carriage is refused as well.
    player().cost.gold = 9;
    player().treasure.set(item::voyageSpeedUp, 0);
    play({"tap image speedUp.png", "tap image grayShiyong.png", "expect text 順風旗不足", "wait 1300"});
    play({"tap image shiyong.png", "wait 100", "expect text 是否前往儲值", "tap image quxiao2.png", "wait 200"});
    play({"tap image button/add.png", "tap image button/create.png", "expect text 元寶不足"});
    play({"expect image newCarriage.png", "expect no request 9005", "expect no request 9002"});
}

TEST_F(Harbor, ADiplomacyItemMustBeOwnedAndStopsAtTheCap) {
    // Both are set to 1, so the store is full and using an item must be refused before request
    // 9006 goes out.
    player().king.diplomacy = player().MaxDiplomacy = 1;
    play(
        {"tap image other/carriage.png", "tap image button/go.png", "tap image shiyong.png", "expect text 外交點已滿"});
    play({"expect no request 9006", "wait 1300"});

    player().MaxDiplomacy = 4;
    player().treasure.set(item::diplomacy, 1);
    // The reply carries no diplomacy value, so 4/4 has to be worked out by the game: from 1, the
    // item adds no more than the 3 points left under the cap.
    play({R"(answer 9006 {"Stat":1})", "tap image shiyong.png", "expect text 4/4", "wait 1300"});

    // The single item went in the step before, so at zero diplomacy the button is grey and reports
    // the shortage.
    player().king.diplomacy = 0;
    play({"tap image button/go.png", "tap image grayShiyong.png", "expect text 通關文牒不足"});
}

TEST_F(Harbor, EquipmentOfAllKindsTogetherKeepsAChestShut) {
    sail();
    // Adds pieces of one kind until the count over all kinds reaches the limit, since the limit is
    // on the total. The loop measures again after each insertion, so it fits whatever the account
    // already owns.
    for (int key = 9000; std::ssize(allGoods(player())) < getGoodsMax(game().gSetting, player()); ++key) {
        player().goods.ofKind(1)[GoodsKey{key}] = {.id = 1};
    }
    // The suspension lets the voyage end, so the chest appears while the store is full. Confirming
    // the prompt leads to the treasure scene instead of opening it.
    play({"suspend 600", "until image button/chest.png", "tap image button/chest.png", "expect no request 9009"});
    play({"tap image queding2.png", "until scene treasureScene"});
}

TEST_F(Harbor, ABoardShowsEveryTypeOfAwardAndAStrategyWithItsOwnStars) {
    // The two raw strings join into one reply. Its row [10,23,5,3] must show as picture 23 with
    // 3/5 beside it.
    play({R"(answer 9008 {"Stat":1,"PortAwardJson":{"1":[[3,2,1,1],[10,23,5,3],[7,4,3,"賀禮","",0],)"
          R"([9,2,6,0,"藍晶",0,0,0,6],[11,0,2,0]]}})",
          "tap image other/carriage.png"});
    play({"expect text 0/1", "expect text 3/5", "expect text 賀禮", "expect text 藍晶", "expect image tick.png"});
    play({"expect image strategy/23.png", "expect no image strategy/bg1.png"});
    // The reply lists awards under key 1 alone, so the second port offers no view button.
    play({"tap image seaName/2.png", "expect no image button/view.png", "expect image button/go.png"});
}

}  // namespace
}  // namespace palace::harbor
