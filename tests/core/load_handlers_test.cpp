/*
 * Feeds sample server replies through applyLoadReply and compares the player's state with what
 * they should become. The fixture registers the load handlers and applies the login reply, so each
 * test starts from a player who is logged in. Tests then load further samples, some with a piece
 * of their text replaced, to reach edge cases. The last tests cover the order of registered loads
 * and the rule that a reply is applied whole or not at all.
 */
#include "core/handlers/load_handlers.h"

#include <filesystem>

#include "base/string_util.h"
#include "core/damage.h"
#include "core/game_fixture.h"
#include "core/handlers/event_handlers.h"
#include "core/handlers/expedition_handlers.h"
#include "core/handlers/gift_handlers.h"
#include "core/handlers/harem_handlers.h"
#include "core/handlers/item_handlers.h"
#include "core/handlers/login_snapshot.h"
#include "core/handlers/minister_handlers.h"

namespace palace {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pair;
using testing::ThrowsMessage;

// A relative path, so the tests must run from the project's folder.
const std::filesystem::path repliesDir = "tests/core/replies";
constexpr Seconds hour = 3600;

class LoadHandlers : public GameFixture {
protected:
    LoadHandlers() {
        // As the features register them at start-up.
        for (const LoadHandler& handler : std::initializer_list<LoadHandler>{{"2001", loadLevy},
                                                                             {"3001", loadMinisters},
                                                                             {"4001", loadHarem},
                                                                             {"5001", loadItems},
                                                                             {"7001", loadCampaign},
                                                                             {"7005", loadCampaignCrowds},
                                                                             {"8004", loadBeautyClaims},
                                                                             {"9001", loadHarbor},
                                                                             {"15001", loadAffairs},
                                                                             {"17001", loadBanquet},
                                                                             {"18001", loadRechargeEvent},
                                                                             {"18003", loadFirstPayGift},
                                                                             {"20003", loadOpenActivities},
                                                                             {"21001", loadLimitedGoods},
                                                                             {"22001", loadDailyTasks},
                                                                             {"23001", loadSeaEnvoy},
                                                                             {"27001", loadInvitation},
                                                                             {"29001", loadChildren},
                                                                             {"13001", loadMailGifts}}) {
            addLoad(game, handler);
        }
        // The login comes first because it sets the server time and the role. It also means that a
        // test which loads 1004 again is checking a reload over existing state.
        load("1004");
    }

    // Each sample file is named after the code of its reply, as in 4001.json.
    static JsonReader sample(const std::string& cmd) { return JsonReader::load(repliesDir / (cmd + ".json")); }
    void load(const std::string& cmd) { applyLoadReply(game, cmd, sample(cmd)); }

    /// Loads the sample reply with a piece of its compact text replaced.
    void loadWith(const std::string& cmd, std::string_view from, std::string_view to) {
        // The pattern must match the dumped text, which has no spaces between its parts. A pattern
        // that is not found fails here; otherwise the unchanged reply would be applied and the
        // test would check nothing. Every occurrence is replaced, so the pattern has to be long
        // enough to be unique.
        const std::string text = sample(cmd).dump();
        ASSERT_THAT(text, HasSubstr(std::string{from}));
        applyLoadReply(game, cmd, JsonReader::parse(replaceAll(text, from, to), cmd));
    }

    // A const reference, so it shows the state after each load without being read again.
    const PlayerState& data = game.rt.data;
    const Tables& config = game.gSetting;
    // The moment of the sample login, 2026-03-05 08:00:00 by the game's calendar. Expected times
    // are written relative to it.
    const Seconds now = game.platform.calendar().toSeconds({2026, 3, 5, 8, 0, 0});
};

TEST_F(LoadHandlers, LoginSetsTheClockAndTheRole) {
    // Puts seven seconds between the launch and this login, so that the two moments can be told
    // apart.
    game.platform.advance(7s);
    // The code 1002 takes the same reply as 1004 and must have the same effect.
    applyLoadReply(game, "1002", sample("1004"));

    EXPECT_EQ(game.serverNow(), now);
    // The server time at the launch is what is stored: adding the 7 seconds that the platform has
    // run gives the current time.
    EXPECT_EQ(game.rt.netTotalSeconds, now - 7);
    EXPECT_EQ(game.rt.loginTime_seconds, now) << "the moment of the login, not of the launch";
    EXPECT_EQ(data.sysDate, (DateTime{2026, 3, 5, 8, 0, 0}));
    EXPECT_EQ(game.rt.RoleID, "70001");
    // The 5,000,000,000 does not fit in 32 bits, so this also guards the width of the field.
    EXPECT_EQ(data.king, (King{5, 47, 120, 5'000'000'000, 900, 12, 0}));
    EXPECT_EQ(data.cost, (Cost{300, 2, true, 30, 600}));
    EXPECT_EQ(data.rank, (Rank{4200, 7, 55}));
    EXPECT_THAT(data.treasure.counts, ElementsAre(Pair(1, 3), Pair(3, 7)));
    EXPECT_THAT(data.VIPGift, ElementsAre(true, false, false));
    EXPECT_THAT(game.rt.fightBg, ElementsAre(1, 1, 1, 1, 1));
    EXPECT_THAT(game.help.guide, ElementsAre(Pair(0, 1), Pair(1, 1), Pair(2, 0)));
    EXPECT_EQ(game.help.tempGuide, game.help.guide);
}

TEST_F(LoadHandlers, LoginTurnsSecondsLeftIntoPeriodStarts) {
    EXPECT_EQ(data.kingTiliTime, now - 300);
    // A reply tells the seconds left, and the state keeps the start of the period: now - length +
    // left. With 100 seconds left, start + length falls at now + 100.
    EXPECT_EQ(data.levy, (Levy{3, now - config.coolingTime.levy + 100, 2, 5, 5}));
    const auto& tiers = config.mall.examDraft;
    // The first tier has 60 seconds left and one free draw used. The third has none left, so its
    // period began a full length ago and ends now.
    EXPECT_THAT(data.mall.examination,
                ElementsAre(DrawTier{now - tiers.at(1).coolingTime + 60, tiers.at(1).freeTimes - 1}, DrawTier{-1, 0},
                            DrawTier{now - tiers.at(3).coolingTime, 0}));
    // An empty seat stays in the list as a default one, so the seats keep their positions.
    EXPECT_THAT(data.seat, ElementsAre(NurserySeat{ChildKey{31}, now - hour, 2, now - hour / 2, 3}, NurserySeat{}));
    EXPECT_EQ(data.blessingBuff, (BlessingBuff{{false, 0}, {true, now + 24 * hour}}));
}

TEST_F(LoadHandlers, LoginSortsPricesStagesAndChests) {
    EXPECT_THAT(data.prop, ElementsAre(ShopPrice{1, 20, true}, ShopPrice{2, 5, false}));
    EXPECT_THAT(data.mDraft, ElementsAre(ShopPrice{1, 100, false}));
    EXPECT_THAT(data.bDraft, ElementsAre(ShopPrice{1, 80, false}));
    EXPECT_EQ(data.counter(Counter::Levies), 5);
    EXPECT_EQ(data.counter(Counter::Ministers), 2);
    EXPECT_THAT(data.achieve1,
                ElementsAre(Pair(4, ElementsAre(StageMark::Claimed, StageMark::Claimable, StageMark::Claimable))));
    EXPECT_THAT(data.award,
                ElementsAre(ElementsAre(AwardCard{AwardType::Item, 3, 2}, AwardCard{AwardType::Gold, 0, 50})));
}

TEST_F(LoadHandlers, MultipliersCountFromKingLevelFive) {
    EXPECT_THAT(data.expMultiple, ElementsAre(2, 1.5, 1));
    // The same login with the king one level lower: 2 and 1.5 fall back to 1.
    loadWith("1004", R"("KingLv":5)", R"("KingLv":4)");
    EXPECT_THAT(data.expMultiple, ElementsAre(1, 1, 1));
}

TEST_F(LoadHandlers, MinistersAndTheirAffairs) {
    load("3001");
    load("15001");

    // The star level is expected from the minister table. An empty equipment or strategy slot is
    // nullopt and keeps its place, so the goods in the third slot stay third.
    EXPECT_EQ(data.userMinister.at(MinisterKey{52}), (Minister{.id = 1,
                                                               .skill = 4,
                                                               .lv = 12,
                                                               .experience = 340,
                                                               .att = {{260, 39, 130, 1, 2, 3, 4}},
                                                               .starLevel = config.minister.at(1).starLevel,
                                                               .breakThroughLv = 2,
                                                               .breakStarLevel = 1,
                                                               .goods = {GoodsKey{61}, std::nullopt, GoodsKey{63}},
                                                               .gem = GemKey{71},
                                                               .strategy = {std::nullopt, StrategyKey{81}},
                                                               .exploitCount = 150,
                                                               .exploit = 9,
                                                               .position = 4,
                                                               .openPositions = {1, 4},
                                                               .fosterTimes = 6,
                                                               .fosterAddAtt = {10, 20, 30}}));
    EXPECT_EQ(data.userMinister.at(MinisterKey{53}).gem, std::nullopt);
    EXPECT_EQ(data.mainMinisterId, MinisterKey{52});
    // The three empty places between the ministers are kept, since a place in the lineup is told
    // by its index.
    EXPECT_EQ(data.ministerBattleArray, (Lineup{MinisterKey{52}, {}, {}, {}, MinisterKey{53}}));
    EXPECT_EQ(data.reinforcements, Reinforcements{});
    // A queue in use names its minister and its start, here an hour ago; an idle one has no
    // minister.
    EXPECT_EQ(data.zhengwu.government.front(), (AffairQueue{2, MinisterKey{52}, now - hour}));
    EXPECT_EQ(data.zhengwu.government.back().minister, std::nullopt);
}

TEST_F(LoadHandlers, HaremSeatsConsortsAndFindsBuilders) {
    // Seats beauty 41 in the third palace as well as the first. She must keep place 1 and be
    // counted once.
    loadWith("4001", "[3,1,0,3,0]", "[3,1,41,3,0]");

    const Beauty& heroine = data.userBeauty.at(BeautyKey{41});
    EXPECT_EQ(data.mainBeautyId, BeautyKey{41});
    // The name and the added charm come from the tables, looked up by the numbers in the reply.
    EXPECT_EQ(heroine.name, config.beauty.at(1).name);
    EXPECT_EQ(heroine.placeIndex, 1);
    EXPECT_EQ(heroine.addAtt, config.palaceAtt.at(2).charm);
    EXPECT_EQ(heroine.titleId, 7);
    EXPECT_THAT(heroine.titleSkills, ElementsAre(33, 31));
    EXPECT_EQ(data.userBeauty.at(BeautyKey{42}).titleId, 1);
    EXPECT_EQ(data.canUsecount(), 1) << "two palaces name one beauty";
    EXPECT_EQ(data.palaceList.at(0).builder, std::nullopt);
    // The row in the reply is [2,1,0,2,15]: its 0 becomes no beauty, and the sixth field does not
    // come from the row.
    EXPECT_EQ(data.palaceList.at(1), (Palace{2, 1, std::nullopt, 2, 15, 1}));
    EXPECT_EQ(data.buliderList.at(1), (Builder{2, 2, now - hour}));
    EXPECT_THAT(data.bFragment, ElementsAre(BeautyFragment{5, 3}));
}

TEST_F(LoadHandlers, APalaceNamesItsBeautyByTheSameKeyWhetherSentAsNumberOrText) {
    // Sends the same beauty as the text "41" and the empty place as "0". Both must end up as the
    // number forms do, or the palace would not find its beauty.
    loadWith("4001", "[1,2,41,3,0],[2,1,0,2,15]", R"([1,2,"41",3,0],[2,1,"0",2,15])");

    EXPECT_EQ(data.palaceList.at(0).beauty, BeautyKey{41});
    EXPECT_EQ(data.palaceList.at(1).beauty, std::nullopt);
    EXPECT_EQ(data.userBeauty.at(BeautyKey{41}).placeIndex, 1);
}

TEST_F(LoadHandlers, ChildrenAreCountedOnlyWhenLoadedFirst) {
    const auto counts = [&] {
        const Beauty& mother = data.userBeauty.at(BeautyKey{41});
        return std::pair{mother.SonCounter, mother.DaughterCounter};
    };
    // Children are counted while the harem reply is read, from those already in the state. With
    // the harem first the counts stay 0 and 0; loading the harem again after the children gives 1
    // and 1.
    load("4001");
    load("29001");
    EXPECT_THAT(counts(), Pair(0, 0));
    load("4001");
    EXPECT_THAT(counts(), Pair(1, 1));
    EXPECT_EQ(data.children.at(ChildKey{31}),
              (Child{4, "永琪", 3, Sex::Son, 88, now - 24 * hour, BeautyKey{41}, 0, 2, 1}));
    // A load that has been applied leaves its code in this set.
    EXPECT_TRUE(data.cmdFlag.contains("29001"));
}

TEST_F(LoadHandlers, ItemsGoIntoTheirBagsAndAReloadReplacesThem) {
    load("5001");
    EXPECT_THAT(data.goods.ofKind(1),
                ElementsAre(Pair(GoodsKey{61}, Goods{1, 8, MinisterKey{52}, 2, 1, {3, 6, 2, 2, 1.5}})));
    EXPECT_THAT(data.goods.ofKind(3), ElementsAre(Pair(GoodsKey{63}, Goods{.id = 30})));
    EXPECT_EQ(data.strategy.at(StrategyKey{81}), (Strategy{2, 3, 0, MinisterKey{52}}));
    EXPECT_EQ(data.dynamicGift.at(900), (DynamicGift{2, "禮包", "開服禮"}));
    EXPECT_EQ(data.gem.at(GemKey{71}), (Gem{3, 2, "紅玉", 12, 4, {{1, 50}}, {{8, 2.5}}, MinisterKey{52}, 1}));

    // The pattern takes the comma along with the row, so the list stays valid JSON. The goods must
    // vanish from their bag: a reload replaces the bags and does not merge into them.
    loadWith("5001", ",[63,30,3,1,0,0,0]", "");
    EXPECT_THAT(data.goods.ofKind(3), IsEmpty());
}

TEST_F(LoadHandlers, WhatAServerMayLeaveOutOrUnroundedRejectsNothing) {
    // The inner list loses its last three values; those fields take their defaults, while 3 and 6
    // are still read.
    loadWith("5001", "[3,6,2,2,1.5]", "[3,6]");
    EXPECT_EQ(data.goods.find(GoodsKey{61})->sagecraft, (Sagecraft{.level = 3, .percent = 6}));

    loadWith("1004", R"([1,0,""])", "[1,0]");
    EXPECT_FALSE(data.blessingBuff.buff_small.bought);

    // Adds an exploit with a fraction, which must be kept as 950.05 and not rounded to a whole
    // figure.
    loadWith("1004", R"("KingExp":)", R"("Exploit":950.05,"KingExp":)");
    EXPECT_EQ(data.king.exploit, 950.05);
}

TEST_F(LoadHandlers, CampaignIsPaddedAndDocksWithoutAnIdAreIgnored) {
    load("7001");
    load("9001");

    EXPECT_EQ(data.script, (CampaignProgress{3, 2}));
    // Both lists are filled up to the number of chapters in the tables, so a chapter without
    // progress can still be looked up by its index.
    EXPECT_EQ(std::ssize(data.strongholdCount), config.chapterCount);
    EXPECT_EQ(std::ssize(data.strongholdCountJY), config.chapterCount);
    EXPECT_THAT(data.strongholdCount.at(2), ElementsAre(0, 0, 3, 0));
    EXPECT_THAT(data.strongholdCountJY.at(2), ElementsAre(0, 0, 0, 0));
    EXPECT_THAT(data.dockList, ElementsAre(Pair(1, Dock{now - hour, 2})));
}

TEST_F(LoadHandlers, EventsAndGifts) {
    for (const char* cmd : {"8004", "13001", "17001", "18001", "21001", "22001", "23001", "27001", "33001"}) load(cmd);
    const AwardCard pack{
        .type = AwardType::DynamicGift, .id = 900, .count = 1, .name = "禮包", .description = "開服禮"};

    EXPECT_THAT(data.achieveBeauty, ElementsAre(BeautyClaim{1, Counter::Levies, 20, 6, false}));
    EXPECT_THAT(data.goldGift, ElementsAre(MailGift{1, 501, {AwardType::Gold, 0, 60}, "補償", "維護補償"}));
    EXPECT_EQ(data.gardGift.front(), (MailGift{2, 502, pack, "賀禮", "登基賀禮"}));
    // A gift of a kind that this client does not know is left out, and the others are kept.
    EXPECT_EQ(data.gardGift.size(), 2U);
    // Each hour is kept both as a number and as a two-digit text.
    EXPECT_THAT(data.banquet.TimeTable, ElementsAre(BanquetWindow{9, 14, "09", "14"}));
    EXPECT_EQ(data.banquet.LastDate, (DateTime{2026, 3, 4, 18, 30, 0}));
    EXPECT_EQ(data.recharge.value().EndTime, now + 24 * hour);
    EXPECT_THAT(data.recharge.value().Award.at(1), ElementsAre(pack));
    EXPECT_EQ(data.timeLimit.goodsList.back(),
              (LimitedOffer{12, {AwardType::Item, 3, 5}, 8000, LimitedOffer::Currency::Silver}));
    EXPECT_THAT(data.timeLimit.buyStatus, ElementsAre(false, true));
    EXPECT_EQ(data.dailyTask, (DailyTasks{{{"徵收", 5, 2}}, {3}, {{1, 10, 2000, 5}}, {}}));
    EXPECT_EQ(data.actHarbor, (SeaEnvoy{EnvoyDestination{7, "琉球", "東海之國"}, 1, 4, 20, 6, true, 2}));
    EXPECT_THAT(data.invitation.awardList,
                ElementsAre(InvitationReward{1, InvitationReward::State::Claimable, 3, 10, {AwardType::Gold, 0, 100}}));
    const ConquerWorld& conquest = data.conquerWorld.value();
    EXPECT_EQ(std::tuple(conquest.script, conquest.section, conquest.gotAwardLv), std::tuple(1, 3, 0));
}

TEST_F(LoadHandlers, AnEventThatHasEndedIsEmptied) {
    // One reply serves all three events, with an empty list where each event's data would stand.
    const auto ended = JsonReader::parse(R"({"Recharge": [], "GoodsList": [], "Activity": []})", "reply");
    for (const char* cmd : {"18001", "21001", "23001"}) {
        // The running event is loaded first, so that the empty reply has something to clear.
        load(cmd);
        applyLoadReply(game, cmd, ended);
    }
    EXPECT_EQ(data.recharge, std::nullopt);
    EXPECT_EQ(data.timeLimit, LimitedGoods{});
    EXPECT_EQ(data.actHarbor.content, std::nullopt);
}

TEST_F(LoadHandlers, ARejectionNamesThePlaceAndOtherCodesAreLeftAlone) {
    // Gives the second minister the number 9999 in place of 17. The path counts from 0, so the
    // place at fault is [1][1].
    EXPECT_THAT([&] { loadWith("3001", "[53,17,", "[53,9999,"); },
                ThrowsMessage<JsonError>(HasSubstr("MinisterList[1][1]")));
    // The code 3013 has no load, so its empty reply is left unread and cannot be rejected.
    EXPECT_NO_THROW(applyLoadReply(game, "3013", JsonReader{}));
}

// Stands in for a real load where the order of the codes is all that matters.
void noLoad(const LoadContext&, const JsonReader&, PlayerState&) {}

TEST_F(LoadHandlers, RegisteredLoadsComeEachAfterWhatTheyBuildOn) {
    // A second game, so that the handlers registered by the fixture do not mix into the order.
    Game bare{platform, shippedTables(), texts, {}};
    // Added before the loads it builds on: 3 waits for 2, and 2 for 1, so the expected order
    // differs from the order of adding.
    addLoad(bare, {"3", noLoad, nullptr, {"2", "9"}});  // 9 is no load of its own, and waits for nothing
    addLoad(bare, {"1", noLoad});
    addLoad(bare, {"2", noLoad, nullptr, {"1"}});
    addLoad(bare, {"4", noLoad, nullptr, {"5"}});
    addLoad(bare, {"5", noLoad, nullptr, {"4"}});
    addLoad(bare, {"1", loadMinisters});  // in place of the first
    std::vector<std::string_view> order;
    for (const LoadHandler& handler : registeredLoads(bare)) order.push_back(handler.code);
    EXPECT_THAT(order, ElementsAre("1", "2", "3", "4", "5")) << "two that wait on each other keep their order";
    // Code 1 was added twice but is listed once, with the later reader.
    EXPECT_EQ(registeredLoads(bare).front().read, &loadMinisters);
}

TEST_F(LoadHandlers, ADamagedReplyIsAppliedWholeOrNotAtAll) {
    // Gathers what a load may change besides the player's state. The tuple holds copies, so it can
    // be compared after the load has run.
    const auto outsideTheState = [&] {
        const RuntimeRecord& rt = game.rt;
        return std::tuple{rt.netTotalSeconds, rt.loginTime_seconds, rt.RoleID, rt.fightBg, game.help.guide};
    };
    // Each file in the folder is tried, so a new sample is covered as soon as it is put there.
    for (const auto& file : std::filesystem::directory_iterator{repliesDir}) {
        const std::string cmd = file.path().stem();
        int rejected = 0;
        for (const std::string& damaged : damagedCopies(sample(cmd).dump())) {
            // Every copy starts from an empty state, so that a rejected one can be compared with a
            // default PlayerState. The guide lies outside the runtime record and is cleared by
            // itself.
            game.initRt();
            game.help.guide.clear();
            const auto before = outsideTheState();
            try {
                // The parse is inside the try as well, since some copies are too broken to be read
                // at all. An exception other than JsonError is not caught, and fails the test.
                applyLoadReply(game, cmd, JsonReader::parse(damaged, cmd));
            } catch (const JsonError&) {
                ++rejected;
                ASSERT_TRUE(game.rt.data == PlayerState{} && outsideTheState() == before) << cmd << ": " << damaged;
            }
        }
        // Shows that the check in the handler above has run at least once for this code.
        EXPECT_GT(rejected, 0) << cmd;
    }
}

}  // namespace
}  // namespace palace
