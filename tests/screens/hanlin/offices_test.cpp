/*
 * Covers conferring an office on a minister, the attribute values an office is measured by, and
 * the paging of the skill replacement scene. Apart from the pure calculation, the tests shape the
 * heroine's record first and then open a scene on her.
 */
#include "rules/hanlin/offices.h"

#include <gtest/gtest.h>

#include "playtest/session.h"
#include "screens/hanlin/offices/skill_replace_scene.h"

namespace palace::playtest {
namespace {

/// A veteran's heroine, for the cases that need a state which no play leads to quickly.
class Offices : public testing::Test {
protected:
    void SetUp() override {
        for (const char* line :
             {"login veteran", "enter hanlin.roster", "until scene hanlin.allMinisterScene", "wait 1000"}) {
            session.run(line);
        }
    }

    Minister& heroine() { return player.userMinister.at(player.mainMinisterId.value()); }
    void open(SceneId<MinisterParams> id) {
        gotoScene(game, id, {.id = player.mainMinisterId.value()});
        session.run("wait 500");
    }
    void expectRefusal(const std::string& toast) {
        // Waits for the message to vanish again, so that the next refusal is read from a clear
        // screen. A failed assertion leaves this helper alone, and the calling test goes on.
        session.run("tap image confer");
        ASSERT_NO_THROW(session.run("expect text " + toast)) << toast;
        session.run("until no text " + toast);
    }

    Session session;
    Game& game = session.game();
    PlayerState& player = game.rt.data;
};

TEST_F(Offices, ConferringChecksAttributesThenExploitThenTokens) {
    heroine().lv = 1;
    heroine().breakThroughLv = 0;
    // Half a point short of the 300 that passes below. Attributes, exploit and tokens all fall
    // short at first; lifting them one by one shows which is checked first.
    player.king.exploit = 299.5;
    player.treasure.set(38, 2);
    open(scene::offices);
    session.run("tap text 致果校尉");
    session.run("wait 200");

    expectRefusal("名臣屬性未達冊封條件");
    heroine().fosterAddAtt = {19, 0, 174};  // exactly the 470 of attack and 2800 in all
    expectRefusal("功勳不足");
    player.king.exploit = 300;
    expectRefusal("信物不足");
    session.run("expect no request 3008");
}

TEST_F(Offices, APromotedMinisterIsMeasuredWithTheLastStarFactorAlone) {
    // The first value is (100 + 3 x 10) x 1.5 + 5 = 200, with the fostered 5 added after the
    // factor. The others are 65 x 1.5 = 97.5 and 391 x 1.5 = 586.5, both cut down. The factor 2 in
    // xishu4 takes no part.
    const MinisterRow row{.att = {{100, 50, 301}}, .attadd = {{10, 5, 30}}, .xishu4 = 2, .xishu5 = 1.5};
    const Minister minister{.lv = 3, .breakThroughLv = 1, .breakStarLevel = 1, .fosterAddAtt = {5, 0, 0}};
    EXPECT_EQ(officeReachValues(row, minister), (Attributes{{200, 97, 586}}));
}

TEST_F(Offices, AnEleventhSkillGoesOnASecondPage) {
    // Twelve positions overflow the first page, so one office's name shows only after the drag to
    // the left.
    heroine().openPositions = {43, 4, 5, 6, 10, 11, 12, 16, 17, 18, 22, 42};
    heroine().skill = 43;
    open(scene::skillReplacement);
    for (const char* line : {"expect text 12%", "expect no text (陪戎校尉)", "drag 300 500 100 500 200", "wait 500",
                             "expect text (陪戎校尉)", "expect no text (致果校尉)"}) {
        session.run(line);
    }
}

}  // namespace
}  // namespace palace::playtest
