/*
 * Checks the claim of a beauty and her synthesis from fragments: which fields go out, in which
 * order, and when the player state may change. Both split on whether she is already owned: a new
 * beauty joins, while an owned one takes the gain as a duplicate, under a command of its own. The
 * fixture loads the beauties and their claims after the login and collects confirmed gains through
 * one shared callback. Later steps of a test build on the state that its earlier requests left.
 */
#include "screens/harem/hall/hall_actions.h"

#include <gtest/gtest.h>

#include "playtest/session.h"
#include "rules/acquisition.h"
#include "rules/harem/beauty_hall.h"
#include "ui/hub/world_notice.h"
#include "ui/router/loader.h"

// The claims and syntheses that every screen of the beauty hall sends, with the fields as the servers read them.
namespace palace::harem {
namespace {

class HallActions : public testing::Test {
protected:
    void SetUp() override {
        session.run("login veteran");
        loadChain(game(), {load::beauties, load::beautyClaims}, [] {});
        session.wait(500ms);
        ASSERT_FALSE(player().achieveBeauty.empty());
    }

    // Drops the values, so that a test can compare the order of the fields without fixing their
    // numbers.
    std::vector<std::string> keysOf(const Form& form) {
        std::vector<std::string> keys;
        for (const FormField& field : form.fields()) keys.push_back(field.key);
        return keys;
    }

    // Both lookups need their entry to exist: claim() dereferences the found position and
    // countOf() the optional index. isbFragmentHave answers with a position in bFragment, not with
    // a number of fragments.
    BeautyClaim& claim(int id) { return *std::ranges::find(player().achieveBeauty, id, &BeautyClaim::id); }
    int countOf(int beautyId) { return player().bFragment.at(*player().isbFragmentHave(beautyId)).count; }

    Game& game() { return session.game(); }
    PlayerState& player() { return game().rt.data; }

    playtest::Session session;
    std::vector<BeautyGain> gains;
    // Each confirmed gain is appended, so the size of gains tells how many requests have
    // succeeded; a refused one leaves it as it was.
    Then<BeautyGain> keep = [this](const BeautyGain& gain) { gains.push_back(gain); };
};

TEST_F(HallActions, TheFieldsStandInTheOrderThatTheServersRead) {
    const Tables& tables = game().gSetting;
    // Beauty 29 is owned by the veteran, so there is a duplicate to encode. Passing nullopt
    // instead selects the fields of a new beauty.
    const auto duplicate = getBeautyCards(tables, player(), 29);
    ASSERT_TRUE(duplicate);
    using Keys = std::vector<std::string>;
    EXPECT_EQ(keysOf(claimFields(tables, claim(1), std::nullopt)),
              (Keys{"Type", "ConfigID", "Att", "SkillID", "Star"}));
    EXPECT_EQ(keysOf(claimFields(tables, claim(2), duplicate)),
              (Keys{"Type", "BeautyID", "Star", "Level", "Exp", "Att", "ExpPills"}));
    // The commands do not share one order: a claim puts Att before SkillID and Star, a synthesis
    // puts it after them.
    EXPECT_EQ(keysOf(synthesisFields(tables, player().bFragment, 30, std::nullopt)),
              (Keys{"Fragment", "ConfigID", "SkillID", "Star", "Att"}));
    EXPECT_EQ(keysOf(synthesisFields(tables, player().bFragment, 29, duplicate)),
              (Keys{"Fragment", "BeautyID", "Star", "Level", "Exp", "Att", "ExpPills"}));
}

TEST_F(HallActions, AClaimChangesNothingUntilTheServerConfirmsIt) {
    for (const char* fault : {"refuse 8003", "drop 8003"}) {
        session.run(fault);
        claimBeauty(game(), 1, keep);
        session.wait(2000ms);
        EXPECT_FALSE(claim(1).claimed) << fault;
        EXPECT_FALSE(isBeautyHave(player(), 11)) << fault;
        // Request 14001 tells the world of the new beauty, so it may follow a confirmed claim but
        // neither of these faults.
        session.run("expect no request 14001");
        session.run("expect mirror");
    }
    EXPECT_TRUE(gains.empty());

    // A four-star beauty new to the role joins, and the world hears of it.
    claimBeauty(game(), 1, keep);
    session.run("until request 8003");
    session.wait(500ms);
    session.run("expect request 8003 Type=1 ConfigID=11 Att=137 SkillID=11 Star=4");
    session.run("expect request 14001");
    ASSERT_EQ(gains.size(), 1U);
    EXPECT_FALSE(gains[0].duplicate);
    EXPECT_TRUE(claim(1).claimed);
    EXPECT_TRUE(isBeautyHave(player(), 11));
    session.run("expect mirror");
}

TEST_F(HallActions, AClaimOfAnOwnedBeautyFeedsHer) {
    // Turns the beauty's number 29 into the key under which this player holds her; the request
    // names her by that key.
    const BeautyKey key = *isBeautyHave(player(), 29);
    claimBeauty(game(), 2, keep);
    session.run("until request 8103");
    session.wait(500ms);
    session.run("expect request 8103 Type=2 BeautyID=" + std::to_string(key.value) +
                " Star=1 Level=3 Exp=10 Att=47.56 ExpPills=0");
    session.run("expect no request 14001");
    ASSERT_EQ(gains.size(), 1U);
    ASSERT_TRUE(gains[0].duplicate);
    EXPECT_EQ(player().userBeauty.at(key).lv, 3);
    EXPECT_EQ(player().counter(Counter::BeautyLevel), 3);
    session.run("expect mirror");
}

TEST_F(HallActions, ASynthesisKeepsEveryRowWhereItWasUntilItIsConfirmed) {
    // A copy of all the rows; comparing the vectors checks their order as well as their counts.
    const std::vector<BeautyFragment> before = player().bFragment;
    session.run("refuse 4011");
    synthesiseBeauty(game(), 30, keep);
    session.wait(2000ms);
    EXPECT_EQ(player().bFragment, before);
    session.run("expect mirror");

    // A new beauty: her row is lowered, the list goes out as it will be.
    synthesiseBeauty(game(), 30, keep);
    session.run("until request 4011");
    session.wait(500ms);
    session.run(
        "expect request 4011 Fragment=[[3,12],[9,12],[30,1],[10,40],[29,12]] ConfigID=30 SkillID=30 Star=1 "
        "Att=38");
    EXPECT_EQ(countOf(30), 1);
    EXPECT_TRUE(isBeautyHave(player(), 30));

    // A four-star one used up: her row stays at 0 and goes out as it is with the next synthesis.
    synthesiseBeauty(game(), 10, keep);
    session.run("until request 4011");
    session.wait(500ms);
    // The used-up row of 10 is left out of its own request but stays in the state at 0, so the
    // next request shows it as [10,0] between 30 and 29.
    session.run("expect request 4011 Fragment=[[3,12],[9,12],[30,1],[29,12]] ConfigID=10 Star=4");
    session.run("expect request 14001");
    EXPECT_EQ(countOf(10), 0);

    synthesiseBeauty(game(), 29, keep);
    session.run("until request 4012");
    session.wait(500ms);
    // The duplicate costs five fragments, 12 down to 7, and goes out as 4012 where a new beauty
    // uses 4011.
    session.run("expect request 4012 Fragment=[[3,12],[9,12],[30,1],[10,0],[29,7]] Star=1 ExpPills=0");
    EXPECT_EQ(countOf(29), 7);
    ASSERT_EQ(gains.size(), 3U);
    EXPECT_TRUE(gains[2].duplicate);
    session.run("expect mirror");

    // One fragment is not enough, and nothing is sent; an award still finds each row, and the tidying keeps them.
    player().bFragment = getBFragment(player(), {{10, 3}});
    EXPECT_EQ(countOf(10), 3);
    // Index 3 is the row of 10 in the order 3, 9, 30, 10, 29. Once that row is dropped, 29 moves
    // from index 4 to 3.
    player().bFragment.at(3).count = 0;
    dropUsedFragments(player());
    EXPECT_EQ(player().isbFragmentHave(29), 3U);
}

TEST_F(HallActions, ARoleNameOfAnyCharactersReachesTheNoticesAsItIs) {
    // These signs have a meaning in an encoded form: unescaped, & would end the field and + would
    // be read as a space. The name is looked for on the notice screen, so it has to survive the
    // whole way there and back.
    game().rt.RoleName = "A&B=C+D%";
    claimBeauty(game(), 1, keep);
    session.run("until request 14001");
    session.wait(61s);
    noticeView(game());
    session.run("until text A&B=C+D%");
}

}  // namespace
}  // namespace palace::harem
