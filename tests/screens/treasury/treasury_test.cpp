/*
 * Writes player state straight into the game's data, opens a treasury scene or overlay on it, and
 * checks the texts shown, the requests sent and the state left behind. The fixture reduces the
 * goods to one piece, key 9001, which most helpers work on. A scripted answer has to be set before
 * the tap that sends its request.
 */
#include <gtest/gtest.h>

#include "playtest/session.h"
#include "screens/treasury/goods_overlay.h"
#include "ui/scenes/treasury_scenes.h"
#include "ui/view.h"

// What a journey cannot set up: player states that the realm gives no veteran, and fields that hold keys.
namespace palace::treasury {
namespace {

constexpr GoodsKey axe{9001};

class Treasury : public testing::Test {
protected:
    Treasury() {
        play({"include tests/journeys/steps/to_treasury.play"});
        player().cost.VIPlv = 1;
        player().goods = {};
        player().goods.ofKind(1)[axe] = {.id = 5};
    }

    Game& game() { return session.game(); }
    PlayerState& player() { return game().rt.data; }
    // The reference holds only while the axe is among the goods, so it is of no use once a test
    // has emptied them.
    Goods& piece() { return *player().goods.find(axe); }

    void play(std::initializer_list<std::string_view> lines) {
        for (const std::string_view line : lines) session.run(line);
    }

    // type_identity_t keeps params out of deduction: Params comes from the scene id alone, which
    // lets a caller pass a braced initialiser.
    template <class Params>
    void enter(SceneId<Params> id, std::type_identity_t<Params> params = {}) {
        gotoScene(game(), id, std::move(params));
        session.wait(100ms);
    }

    void open(GoodsView view) {
        // Clearing the layer lets a test open the overlay again for a changed piece, with no older
        // one left beneath it.
        topLayer(game()).clear();
        openGoodsOverlay(game(), topLayer(game()), {.equipmentId = axe, .goTo = view});
    }

    // The wait at the end gives the toast time to go, so that the next check for the same text is
    // not met by this one.
    void expectToast(const std::string& button, const std::string& message) {
        play({"tap image " + button, "expect text " + message, "wait 1300"});
    }

    playtest::Session session;
};

TEST_F(Treasury, StrengtheningSaysWhatIsLacking) {
    player().king.silver = 89;
    open(GoodsView::Strengthening);
    expectToast("button/strengthen.png", "銀兩不足");
    expectToast("button/oneTap.png", "銀兩不足");

    // The overlay stays open, so the tap has to go by the piece's present level. Silver is still
    // 89, yet the level cap is what gets told.
    piece().level = 100;
    expectToast("button/strengthen.png", "最高等級");
    expectToast("button/oneTap.png", "最高等級");

    // At 49 the emperor's level holds the piece back. The buttons are grey this time, and this
    // reason too comes before the lack of silver.
    piece().level = 49;
    open(GoodsView::Strengthening);
    expectToast("strengthen_grey.png", "請先提升皇帝等級");
    expectToast("oneTap_grey.png", "請先提升皇帝等級");
    play({"expect no request 5002", "expect no request 5018"});
}

TEST_F(Treasury, OneTapCountsTheLevelsThatTheServerGave) {
    open(GoodsView::Strengthening);
    play({"tap image button/oneTap.png", "expect text 49", "tap image button/cancel.png", "expect no request 5018"});
    // The box showed 49, but the server's Grade of 4 is what counts: the piece goes to 4, the gain
    // is counted as 3 and the highest level as 4.
    play({R"(answer 5018 {"Stat":1,"Grade":4,"Silver":7})", "tap image button/oneTap.png", "tap image button/ok.png",
          "until image strengthened.png", "expect request 5018 EquipmentID=9001 Type=1 !Silver"});
    EXPECT_EQ(piece().level, 4);
    EXPECT_EQ(player().counter(Counter::GoodsLevelsGained), 3);
    EXPECT_EQ(player().counter(Counter::HighestGoodsLevel), 4);
}

TEST_F(Treasury, AtTheEnchantCapOnlyTheRerollWorks) {
    piece().sagecraft = {30, 60, 5, 2, 9};
    open(GoodsView::Enchanting);
    expectToast("enchant_grey.png", "附魔等級已達上限");
    play({"expect no image slot.png", R"(answer 5016 {"Stat":1})", "tap image button/reroll.png",
          "tap image button/ok.png", "until image enchanted.png"});
    // The answer carries nothing but Stat, so the 96 left of item 59 come from the game's own
    // reckoning of the cost.
    EXPECT_EQ(player().treasure.count(59), 96);
    EXPECT_EQ(piece().sagecraft.extraKind, 5);

    // At 29 the cap no longer applies, and with the treasure emptied both buttons are grey for
    // want of materials.
    piece().sagecraft.level = 29;
    player().treasure = {};
    open(GoodsView::Enchanting);
    expectToast("enchant_grey.png", "附魔所需材料不足");
    expectToast("reroll_grey.png", "重洗所需材料不足");
}

TEST_F(Treasury, DecomposingTheLastPageMovesBackAndListsTheKeysAsTicked) {
    // Keys 1 to 7 and the axe make eight pieces. The two taps tick 9001 and then 7 on the last
    // page, and the request keeps that order. Six pieces remain, which fit one page, so the view
    // has to fall back to 1/1.
    for (int key = 1; key <= 7; ++key) player().goods.ofKind(1)[GoodsKey{key}] = {.id = 1};
    enter(scene::decomposition);
    play({"include tests/journeys/steps/next_page.play", "tap 400 338", "tap 400 208", R"(answer 5013 {"Stat":1})",
          "tap image decompose.png", "tap image queding2.png", "until text 1/1",
          "expect request 5013 EquipList=9001,7, Silver=2000"});
}

TEST_F(Treasury, EmptyListsSaySoAndAFewItemsAreUsedWithoutAsking) {
    player().goods = {};
    player().gem = {};
    player().dynamicGift = {};
    player().treasure = {};
    enter(scene::gemList);
    // An empty list still counts as one page, 1/1.
    play({"expect text 還沒有寶石", "tap image propTab.png", "expect text 還沒有道具", "tap image weaponTab.png",
          "expect text 還沒有裝備", "expect text 1/1"});

    player().treasure.set(5, 3);
    // Three are held, yet the use goes out at once for one, with no box to confirm.
    play({"tap image propTab.png", "tap image rowUse.png", "expect request 20004 GoodsType=5 GoodsNum=1"});
}

TEST_F(Treasury, TheRefineryStopsAtLevelNineAndLeadsBackToItsGemsPage) {
    player().gem = {};
    // Gem 13 is the one at level 9 and the one brought to the refinery. The twelve others come
    // before it, so the way back must show page 3/3 and not the first.
    for (int key = 1; key <= 13; ++key) player().gem[GemKey{key}] = {.imgId = 1, .level = key < 13 ? 10 : 9};
    enter(scene::gemRefinery, {.choice = {.index = GemKey{13}}});
    expectToast("gemSlot.png 3", "寶石已達最高等級");
    play({"tap image fanhui.png", "until text 3/3"});
}

TEST_F(Treasury, AGemIsSetInOnlyOnceTheServerAgrees) {
    const MinisterKey minister = player().userMinister.begin()->first;
    player().gem = {{GemKey{70}, {.kind = universalGemKind, .imgId = 1}}};
    bool isBack = false;
    enter(scene::gemPicker, {.ministerIndex = minister, .backListener = [&] { isBack = true; }});
    play({"refuse 3003", "tap image rowChoose.png", "wait 1400"});
    // A refusal changes nothing: the listener has not run and the gem has no wearer. Both the
    // setting and the way back wait for Stat 1.
    EXPECT_FALSE(isBack);
    EXPECT_FALSE(player().gem.at(GemKey{70}).wearer);

    play({R"(answer 3003 {"Stat":1})", "tap image rowChoose.png", "wait 100",
          "expect request 3003 NewMinisterID EquipmentID=70 EquipmentType=4 !OldMinisterID !Guide"});
    EXPECT_TRUE(isBack);
    EXPECT_EQ(player().userMinister.at(minister).gem, GemKey{70});
}

}  // namespace
}  // namespace palace::treasury
