/*
 * Follows a child in a nursery seat from birth to ennoblement, and the buying of further seats.
 * The stage is not stored but worked out from the child's birth time, the seat's time and the
 * moment asked about, so the tests move through it by passing other times. Naming restarts the
 * seat's clock, playing spends the seat's daily plays, and ennobling frees the seat while the
 * child stays with the player. Table rows and stars are counted from 1.
 */
#include "rules/nursery/nursery.h"

#include <gtest/gtest.h>

#include "rules/scripted_random.h"

namespace palace::nursery {
namespace {

constexpr ChildKey key{5};

// One child of two stars and aptitude 2 sits in the first seat, born at 10'000. Childhood lasts
// 3600 seconds and so ends at 13'600.
class Nursery : public testing::Test {
protected:
    Nursery() {
        tables.children.coolingBirth = 3600;
        tables.seatCooltimes = Table<Seconds>{1800, 3600};
        tables.coolingTime.hudong = 600;
        std::vector<TreasureRow> items(4);
        // The fourth row is the speed-up item, and its effect is in hours: one item takes off 7200
        // seconds.
        items.at(3).effect = 2;
        tables.treasure = Table<TreasureRow>{items};
        tables.childrenAttType = Table<ChildStarRow>{{
            {.weight = Table<AptitudeRow>{{{50, 20, 10}}}, .hudongAddAtt = {1, 2, 3}},
            {.weight = Table<AptitudeRow>{{{50, 40, 20}, {30, 48, 24}}}, .hudongAddAtt = {2, 4, 6}},
        }};
        tables.nobility =
            Table<NobilityRow>{{{100, "鎮國公", "郡君", 35}, {55, "輔國公", "縣君", 20}, {0, "將軍", "鄉君", 10}}};
        tables.seatExtension = Table<SeatExtensionRow>{{{1, 0}, {10, 0}, {25, 0}, {1, 4}}};
        tables.seatExtensionGold = Table<Amount>{0, 50, 100, 200};

        player.children[key] = {.starLv = 2, .birthTime = 10'000, .aptitude = 2};
        player.seat = {{.childrenIndex = key, .seatTime = 10'000, .playNum = dailyPlays, .playType = 1}};
    }

    Child& child() { return player.children.at(key); }
    NurserySeat& seat() { return player.seat.at(0); }
    Stage stageAt(Seconds now) { return stageOf(tables, child(), seat(), now); }

    Tables tables;
    PlayerState player;
};

TEST_F(Nursery, AChildPassesFromChildhoodToNamingToPlayToEnnoblement) {
    EXPECT_EQ(stageAt(13'599), Stage::Childhood);
    EXPECT_EQ(stageAt(13'600), Stage::NoName);
    // Naming moves the seat's time from birth to now. Had it stayed at 10'000, the juvenile stage
    // of 3600 seconds would already be over at 13'600.
    nameChild(player, 0, "承乾", 3, 14'000);
    EXPECT_EQ(seat().seatTime, 14'000);
    EXPECT_EQ(seat().playType, 3);
    // The juvenile stage starts from the whole length of the child's star.
    EXPECT_EQ(juvenileLeft(tables, child(), seat(), 14'000), 3600);
    EXPECT_EQ(stageAt(17'599), Stage::Juvenile);
    EXPECT_EQ(stageAt(17'600), Stage::Ennoble);
}

TEST_F(Nursery, ACountdownThatHasRunShowsNoTimeLeft) {
    EXPECT_EQ(shownSeconds(childhoodLeft(tables, child(), 13'600)), 0);
    // Childhood ended 6400 seconds before this moment, and the display still stops at 0.
    EXPECT_EQ(shownSeconds(childhoodLeft(tables, child(), 20'000)), 0);
    EXPECT_EQ(shownSeconds(childhoodLeft(tables, child(), 10'001)), 3599);
}

TEST_F(Nursery, FiveHoursOfChildhoodTakeThreeItemsOfTwoHours) {
    tables.children.coolingBirth = 5 * 3600;
    const SpeedUpPrice price = speedUpPrice(tables, childhoodLeft(tables, child(), 10'000), 20);
    // 18'000 seconds at 7200 an item are 2.5 items, rounded up to 3, and 3 × 20 = 60 gold. Exactly
    // 7200 seconds still take one item.
    EXPECT_EQ(price.items, 3);
    EXPECT_EQ(price.gold, 60);
    EXPECT_EQ(speedUpPrice(tables, 1, 20).items, 1);
    EXPECT_EQ(speedUpPrice(tables, 7200, 20).items, 1);

    player.treasure.set(item::childSpeedUp, 1);
    speedUpWithItem(tables, player, key);
    EXPECT_EQ(childhoodLeft(tables, child(), 10'000), 3 * 3600);
    EXPECT_EQ(player.treasure.count(item::childSpeedUp), 0);

    player.cost.gold = 61;
    // Gold ends the whole childhood at once, whereas the item above took two hours off: at the
    // very moment of birth the child now waits for a name.
    speedUpWithGold(tables, player, key, 60);
    EXPECT_EQ(player.cost.gold, 1);
    EXPECT_EQ(stageAt(10'000), Stage::NoName);
}

TEST_F(Nursery, GoldEqualToTheSpeedUpsPriceIsNotEnough) {
    EXPECT_FALSE(canPayInGold(60, 60));
    EXPECT_TRUE(canPayInGold(61, 60));
}

TEST_F(Nursery, ANameIsCheckedForItsCharacterThenWidthThenEmptinessThenUniqueness) {
    // A child outside the seats, already ennobled, still blocks its name for others.
    player.children[ChildKey{6}] = {.name = "長樂", .nobility = 2};
    struct Case {
        std::string typed;
        NameFault fault;
    };
    // A Chinese character counts as two and a Latin letter as one, up to 16: eight characters or
    // sixteen letters fit. The fourth name is both forbidden and too long, which fixes the order
    // of those two checks.
    const Case cases[] = {
        {"承 乾", NameFault::None},
        {"   ", NameFault::Empty},
        {"a&b", NameFault::ForbiddenCharacter},
        {"&一二三四五六七八九", NameFault::ForbiddenCharacter},
        {"一二三四五六七八", NameFault::None},
        {"一二三四五六七八九", NameFault::TooLong},
        {"abcdefghijklmnop", NameFault::None},
        {"abcdefghijklmnopq", NameFault::TooLong},
        {"長樂", NameFault::Taken},
        {"50%+=", NameFault::None},
    };
    for (const Case& c : cases) EXPECT_EQ(nameFault(player, nameAsTyped(c.typed)), c.fault) << c.typed;
    EXPECT_EQ(nameAsTyped("a b"), "ab");
}

TEST_F(Nursery, APlayRaisesTheAbilityByItsGainAndStartsTheCooldown) {
    // The first pick takes the third gain of the two-star row {2, 4, 6}, the second the kind of
    // play; drawing in another order would change both results.
    DrawScript random{{3, 2}};
    const int gain = drawPlayGain(tables, random, child());
    EXPECT_EQ(gain, 6);
    EXPECT_EQ(drawPlayKind(random), 2);
    EXPECT_TRUE(isPlayGain(tables, child(), 4));
    // A gain of 3 exists for one star but not for two.
    EXPECT_FALSE(isPlayGain(tables, child(), 3));

    const int before = child().att;
    play(player, 0, gain, 2, 20'000);
    EXPECT_EQ(child().att, before + 6);
    EXPECT_EQ(seat().playNum, 4);
    EXPECT_EQ(playMode(tables, seat(), 20'599), PlayMode::Cool);
    EXPECT_DOUBLE_EQ(playGauge(tables, seat(), 20'300), 0.5);
    // Right after a play the gauge shows 0.0001 rather than 0.
    EXPECT_DOUBLE_EQ(playGauge(tables, seat(), 20'000), 0.0001);
    EXPECT_EQ(playMode(tables, seat(), 20'600), PlayMode::Ready);
    seat().playNum = 0;
    // The cooldown of 600 seconds has just begun at this time, but having no plays left takes
    // precedence over it.
    EXPECT_EQ(playMode(tables, seat(), 20'000), PlayMode::Spent);

    player.seat.emplace_back();
    renewPlays(player);
    EXPECT_EQ(seat().playNum, dailyPlays);
    // The added seat has no child, so the renewal leaves it at 0.
    EXPECT_EQ(player.seat.at(1).playNum, 0);
}

TEST_F(Nursery, TheRankIsTheFirstWhoseStrengthTheAbilityWithItsBonusReaches) {
    struct Case {
        int att;
        int rank;
        Amount prosperity;
    };
    // Aptitude 2 of two stars adds 24.
    for (const Case& c : {Case{76, 1, 135}, Case{75, 2, 119}, Case{31, 2, 75}, Case{30, 3, 64}}) {
        // The bonus counts towards the rank: 75 + 24 = 99 misses the 100 of the first rank.
        // Prosperity is that sum plus the amount of the rank reached, here 99 + 20 = 119.
        child().att = c.att;
        const Ennoblement result = ennoblement(tables, child());
        EXPECT_EQ(result.exAtt, c.att + 24);
        EXPECT_EQ(result.rank, c.rank) << c.att;
        EXPECT_EQ(result.prosperity, c.prosperity) << c.att;
    }
    child().sex = Sex::Daughter;
    child().att = 76;
    const Ennoblement result = ennoblement(tables, child());
    EXPECT_EQ(result.title, "郡君");

    seat().playNum = 0;
    player.king.prosperity = 1000;
    ennoble(player, 0, result);
    EXPECT_FALSE(seat().childrenIndex);
    EXPECT_EQ(seat().playNum, dailyPlays);
    // The bonus becomes part of the child's stored ability: 76 + 24.
    EXPECT_EQ(child().att, 100);
    EXPECT_EQ(child().nobility, 1);
    EXPECT_EQ(player.king.prosperity, 1135);
}

TEST_F(Nursery, ASeatIsBoughtWithinTheRowsThatTheKingAndVipLevelsMeet) {
    using Kind = SeatBar::Kind;
    player.king.level = 9;
    // The player has one seat, so the second row applies and asks for king level 10.
    EXPECT_EQ(checkSeatExtension(tables, player).kind, Kind::KingLevel);
    EXPECT_EQ(checkSeatExtension(tables, player).level, 10);
    player.king.level = 30;
    ASSERT_EQ(checkSeatExtension(tables, player).kind, Kind::None);
    EXPECT_EQ(nextSeatPrice(tables, player), 50);
    addSeat(player, 50, 777);
    player.cost.gold = 100;
    addSeat(player, 100, 777);
    EXPECT_EQ(player.seat.back(), (NurserySeat{.playNum = dailyPlays, .playTime = 777}));
    // With three seats the fourth row applies. It asks for king level 1 and VIP level 4, so VIP is
    // the bar that remains.
    const SeatBar vip = checkSeatExtension(tables, player);
    EXPECT_EQ(vip.kind, Kind::Vip);
    EXPECT_EQ(vip.level, 4);
    player.cost.VIPlv = 4;
    EXPECT_EQ(nextSeatPrice(tables, player), 200);
    addSeat(player, 200, 777);
    // Four seats use up the four rows.
    EXPECT_EQ(checkSeatExtension(tables, player).kind, Kind::NoMoreSeats);
}

}  // namespace
}  // namespace palace::nursery
