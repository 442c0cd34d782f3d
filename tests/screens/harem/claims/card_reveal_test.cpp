/*
 * Tests the panel that reveals a beauty card when the card is a duplicate that feeds experience to
 * one already owned. Each test builds a gain by hand, adds the panel to the current scene and
 * follows its experience bar over time.
 */
#include "screens/harem/claims/card_reveal.h"

#include <gtest/gtest.h>

#include "playtest/session.h"
#include "rules/acquisition.h"
#include "ui/scenes/harem_scenes.h"

// What a journey cannot set up: a duplicate at the end of the level table.
namespace palace::harem {
namespace {

class CardRevealTest : public testing::Test {
protected:
    void SetUp() override {
        session.run("login veteran");
        session.run("enter harem.claims");
        session.run("until scene getBeautyScene");
    }

    /// An owned beauty fed by a duplicate that leaves her at `level` with `experience`.
    BeautyGain duplicateAt(int level, Amount experience) {
        const int configId = 29;
        BeautyDuplicate duplicate = getBeautyCards(game().gSetting, game().rt.data, configId).value();
        // Equal levels before and after keep the bar within one level, so it runs from 0 straight
        // to the given experience.
        duplicate.before.lv = duplicate.after.lv = level;
        duplicate.before.experience = 0;
        duplicate.after.experience = experience;
        duplicate.addExpPillNum = 0;
        return {configId, duplicate};
    }

    void reveal(const BeautyGain& gain) {
        game().platform.scenes().current()->add<CardReveal>(game(), CardRevealOptions{.gain = gain});
    }

    Game& game() { return session.game(); }

    playtest::Session session;
};

TEST_F(CardRevealTest, AtTheLastLevelTheBarMeasuresByTheLastEntry) {
    const Table<Amount>& costs = game().gSetting.beautyUpgrade;
    // No entry follows the last level, so the last cost must serve as the bar's full length.
    reveal(duplicateAt(costs.lastId(), 7));
    session.run("expect text 0/" + std::to_string(costs.back()));
    session.wait(2000ms);
    session.run("expect text 7/" + std::to_string(costs.back()));
}

TEST_F(CardRevealTest, ClosingBeforeTheBarRunsLeavesNothingBehind) {
    reveal(duplicateAt(3, 20));
    session.wait(1000ms);
    // Closes the panel before the bar starts. The wait after it ends 3000 ms from the reveal, well
    // past the 2000 ms by which the test above sees a filled bar, so one left running would show.
    session.tap({240, 740});
    session.wait(2000ms);
    session.run("expect no image jingdutiao");
    session.run("expect no text 20/");
}

}  // namespace
}  // namespace palace::harem
