/*
 * Checks the ministers' hall: gear picker, lineup, star promotion, inheritance, detail page and
 * lineup picker. The fixture logs in and opens the roster once; a test then plants its state
 * straight into the player data, opens the scene that reads it, and plays taps and expectations as
 * script lines. State has to be planted before the scene opens. Refusals are checked by their
 * message and, in several cases, by the request that must stay unsent.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "core/game.h"
#include "playtest/session.h"
#include "rules/hanlin/lineup.h"
#include "rules/levelling.h"
#include "ui/router/router.h"
#include "ui/scenes/hanlin_scenes.h"
#include "ui/view.h"

namespace palace::playtest {
namespace {

/// A veteran in the hall, for the cases that need a state which no play leads to quickly.
class Hall : public testing::Test {
protected:
    Hall() {
        play({"login veteran", "enter hanlin.roster", "until scene hanlin.allMinisterScene"});
        // Read after the login script, since this is where the tests take the account's main
        // minister from; value() throws if there is none.
        heroine = player.mainMinisterId.value();
    }

    void play(std::initializer_list<const char*> lines) {
        for (const char* line : lines) session.run(line);
    }

    Session session;
    // The two references are drawn from session, so session has to stay declared above them.
    Game& game = session.game();
    PlayerState& player = game.rt.data;
    MinisterKey heroine;
};

TEST_F(Hall, TheGearPickerRefusesAnothersExclusivePiece) {
    constexpr int guanYusBlade = 13;
    // Replaces the whole stock of kind 1, leaving one piece on offer and so one select button to
    // tap.
    player.goods.ofKind(1) = {{GoodsKey{900}, {.id = guanYusBlade}}};
    gotoScene(game, scene::gearPicker, {.userMinisterId = heroine});
    play({"until text 青龍偃月刀", "tap image select.png", "expect text 專屬裝備只能裝備到指定名臣",
          "expect no request 3003"});
}

TEST_F(Hall, TheGearPickerSaysSoWhenOnlyTheReplacedPieceIsOwned) {
    constexpr GoodsKey worn{900};
    // The one piece owned is the one she wears. In Replace mode it may not be offered against
    // itself, yet the picker still shows page 1/1 rather than none.
    player.goods.ofKind(1) = {{worn, {.id = 1, .wearer = heroine}}};
    gotoScene(game, scene::gearPicker, {.userMinisterId = heroine, .userEquipmentId = worn, .flag = GearPick::Replace});
    play({"until text 沒有這一類的裝備", "expect no image select.png", "expect text 1/1"});
}

TEST_F(Hall, ASwapSendsAllSixSlotsOnce) {
    // Two slots are filled. Tapping the first and then the second swaps them, and the request must
    // still list six values, with 0 for each vacant slot.
    player.ministerBattleArray = {heroine, player.ministerBattleArray[1]};
    const MinisterKey second = *player.ministerBattleArray[1];
    goInto(game, way::roster, {.opensLineup = true});
    play({"until image change.png", "tap 100 272", "tap 240 272", "wait 1000"});
    session.run(fmt::format("expect request 3002 MinisterLineup=[{},{},0,0,0,0]", second.value, heroine.value));
    EXPECT_EQ(player.ministerBattleArray, (Lineup{second, heroine}));
}

TEST_F(Hall, AStarUpOverTheCommandCapTakesOutAnyoneButTheHeroine) {
    player.king.level = 1;  // whose cap of command her star alone passes
    player.userMinister.at(heroine).breakThroughLv = 5;
    gotoScene(game, scene::starPromotion, {.id = heroine});
    play({"until image starUp.png", "tap image starUp.png", "expect text 蘇婉卿無法換下", "expect no request 3015"});
    EXPECT_EQ(player.userMinister.at(heroine).breakStarLevel, 0);
    EXPECT_TRUE(standsIn(player.ministerBattleArray, heroine));

    // Another minister of four stars is offered to leave the lineup, as before.
    const auto other = std::ranges::find_if(
        player.userMinister, [&](const auto& entry) { return entry.first != heroine && entry.second.starLevel == 4; });
    // Stops here if no such minister exists, because the lines below dereference the iterator.
    ASSERT_NE(other, player.userMinister.end());
    player.ministerBattleArray = {heroine, other->first};
    other->second.breakThroughLv = 5;
    gotoScene(game, scene::starPromotion, {.id = other->first});
    play({"wait 1000", "until image starUp.png", "tap image starUp.png", "until text 統御"});
}

TEST_F(Hall, EquippingNamesBothWearers) {
    // The last entry stands for the new wearer. It has to differ from the heroine, or the request
    // would name one minister twice.
    const MinisterKey taker = player.userMinister.rbegin()->first;
    const GoodsKey sword = player.userMinister.at(heroine).goodsOfKind(1).value();
    // Keeps only the sword the heroine wears, so the select button can mean no other piece.
    std::erase_if(player.goods.ofKind(1), [=](const auto& piece) { return piece.first != sword; });
    gotoScene(game, scene::gearPicker, {.userMinisterId = taker});
    play({"until image select.png", "tap image select.png", "until scene hanlin.ministerItemScene"});
    session.run(fmt::format("expect request 3003 NewMinisterID={} OldMinisterID={} EquipmentID={}", taker.value,
                            heroine.value, sword.value));
}

TEST_F(Hall, AMinisterAtTheLevelCapCannotInherit) {
    player.userMinister.at(heroine).lv = levelCap(game.gSetting, player);
    goInto(game, way::roster);
    play({"until image inherit_grey.png", "tap image inherit_grey.png", "expect text 名臣等級已達上限",
          "expect text 請先提升皇帝等級"});
}

TEST_F(Hall, APageShowsBreakThroughsAndAtMostAFullBar) {
    Minister& minister = player.userMinister.at(heroine);
    minister.lv = 12;
    minister.breakThroughLv = 2;
    // Far more experience than the bar can show, so the percentage has to stop at 100. The level
    // and the break-throughs appear apart, as 12+2, not summed to 14.
    minister.experience = 99'999'999;
    gotoScene(game, scene::ministerDetail, {.id = heroine});
    play({"until scene hanlin.ministerItemScene", "expect text 12+2", "expect text (100%)"});
}

TEST_F(Hall, ThePickerLeavesOutReinforcementsAndClampsAStoredPage) {
    player.reinforcements[0] = player.userMinister.rbegin()->first;
    // A page past the end, as a shrunken list could leave behind; the picker has to fall back to
    // the last one, 2/2.
    player.mListOptions.page = 9;
    gotoScene(game, scene::lineupPicker);
    play({"until text 2/2", "expect text 祖逖", "expect no text 毛遂"});
}

}  // namespace
}  // namespace palace::playtest
