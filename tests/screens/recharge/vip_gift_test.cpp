#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "core/game.h"
#include "playtest/session.h"
#include "rules/vip/vip_tables.h"
#include "ui/router/loader.h"
#include "ui/scenes/shop_scenes.h"
#include "ui/view.h"

namespace palace::recharge {
namespace {

bool meet(const Rect& one, const Rect& other) {
    return !one.intersected(other).empty();
}

/// What the page shown holds of its gift: each card, and each text below the strip.
struct ShownGift {
    Rect strip;
    Rect card[2];  ///< the silver card's slot on the left, the other's on the right
    std::vector<ShownObject> texts;
    std::vector<Rect> claim;
};

ShownGift shownGift(playtest::Session& session) {
    std::vector<ShownObject> onScreen = session.platform().stage().shownObjects();
    std::erase_if(onScreen, [](const ShownObject& shown) { return shown.box.x < 0 || shown.box.right() > screenW; });
    const auto strip = std::ranges::find_if(
        onScreen, [](const ShownObject& shown) { return shown.value == "image/recharge/other/erwai.png"; });
    EXPECT_NE(strip, onScreen.end());
    if (strip == onScreen.end()) return {};
    ShownGift gift{.strip = strip->box};
    for (auto shown = std::next(strip); shown != onScreen.end(); ++shown) {
        if (shown->box.y < gift.strip.y) continue;
        if (shown->value.starts_with("VIP")) {
            gift.strip = gift.strip.united(shown->box);
        } else if (shown->kind == "text") {
            gift.texts.push_back(*shown);
        } else if (shown->value.find("button/get.png") != std::string::npos ||
                   shown->value.find("yilingqu.png") != std::string::npos) {
            gift.claim.push_back(shown->box);
        } else {
            Rect& card = gift.card[shown->box.center().x < screenW / 2 ? 0 : 1];
            card = card.empty() ? shown->box : card.united(shown->box);
        }
    }
    return gift;
}

// On every page, the silver of the gift is written below its card, and an item's count below the item's card as "x "
// and the number; the strip above the cards and the claim button beside them stay clear of both.
TEST(VipGiftTest, TheGiftsAmountsAreWrittenBelowTheirCards) {
    playtest::Session session;
    session.run("login patron");
    session.include("tests/journeys/steps/to_recharge.play");
    session.run("tap image tequan");
    session.run("wait 500");
    const Rect pageBackground = session.find("image", "recharge/backGround/box1.png").at(0).box;
    const Rect indicator = session.find("image", "smallBackGround/mask.png").at(0).box;
    const auto& gifts = session.game().gSetting.get<VipTables>().VIPGift;
    for (int level = 1; level <= gifts.lastId(); ++level) {
        SCOPED_TRACE(fmt::format("VIP{}", level));
        if (level > 1) {
            session.run("drag 400 450 100 450 300");
            session.run("wait 1000");
        }
        session.run(fmt::format("expect text VIP{}特權", level));
        const ShownGift shown = shownGift(session);
        std::multiset<std::string> expected;
        for (const AwardCard& award : gifts.at(level)) {
            if (award.type == AwardType::Silver) expected.insert(std::to_string(award.count));
            if (award.type == AwardType::Item) expected.insert("x " + std::to_string(award.count));
        }
        std::multiset<std::string> written;
        for (const ShownObject& text : shown.texts) written.insert(text.value);
        EXPECT_EQ(written, expected);
        for (const Rect& card : shown.card) {
            if (!card.empty()) {
                EXPECT_FALSE(meet(card, shown.strip));
            }
        }
        for (const ShownObject& text : shown.texts) {
            SCOPED_TRACE(text.value);
            const Rect& card = shown.card[text.box.center().x < screenW / 2 ? 0 : 1];
            EXPECT_GE(text.box.y, card.bottom());
            EXPECT_NEAR(text.box.center().x, card.center().x, 1);
            EXPECT_LE(text.box.bottom(), pageBackground.bottom());
            EXPECT_FALSE(meet(text.box, indicator));
            for (const Rect& claim : shown.claim) {
                EXPECT_FALSE(meet(text.box, claim));
            }
        }
        EXPECT_EQ(shown.claim.size(), level == 1 ? 1U : 0U);
    }
}

// A VIP gift claimed where the recharge screen was entered straight from another screen, with the equipment not
// loaded yet: a journey cannot reach a level with an equipment gift.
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
