/*
 * Tests the screens where beauties are claimed: the reveal of a duplicate with its experience bar,
 * the page arrows of the claim list, and the sound of the tabs. The fixture brings a veteran to
 * the claims scene. Reveals are added to that scene from a gain built by hand, whereas the list
 * test fills the player's claim rows and opens the scene anew for each length.
 */
#include <gtest/gtest.h>

#include "platform/audio/audio.h"
#include "playtest/session.h"
#include "rules/acquisition.h"
#include "screens/harem/claims/claim_reveal.h"
#include "ui/scenes/harem_scenes.h"

// What a journey cannot set up: a duplicate at the end of the level table, and lists of chosen lengths.
namespace palace::harem {
namespace {

class ClaimsScreens : public testing::Test {
protected:
    void SetUp() override {
        session.run("login veteran");
        session.run("enter harem.claims");
        session.run("until scene getBeautyScene");
    }

    /// An owned beauty fed by a duplicate that leaves her at `level` with `experience`.
    BeautyGain duplicateAt(int level, Amount experience) {
        const int configId = 29;
        // Starts from a real duplicate of an owned beauty and overwrites its figures; value()
        // throws if the card yields none.
        BeautyDuplicate duplicate = getBeautyCards(game().gSetting, game().rt.data, configId).value();
        // The same level on both sides means no level-up in between, so the bar has a single
        // stretch to run.
        duplicate.before.lv = duplicate.after.lv = level;
        duplicate.before.experience = 0;
        duplicate.after.experience = experience;
        duplicate.addExpPillNum = 0;
        return {configId, duplicate};
    }

    void reveal(const BeautyGain& gain) {
        game().platform.scenes().current()->add<ClaimReveal>(game(), ClaimRevealOptions{.gain = gain});
    }

    Game& game() { return session.game(); }

    playtest::Session session;
};

TEST_F(ClaimsScreens, AtTheLastLevelTheBarMeasuresByTheLastEntry) {
    const Table<Amount>& costs = game().gSetting.beautyUpgrade;
    reveal(duplicateAt(costs.lastId(), 7));
    session.run("expect text 0/" + std::to_string(costs.back()));
    session.wait(2000ms);
    session.run("expect text 7/" + std::to_string(costs.back()));
}

TEST_F(ClaimsScreens, ClosingBeforeTheBarRunsLeavesNothingBehind) {
    reveal(duplicateAt(3, 20));
    session.wait(1000ms);
    session.tap({240, 740});
    // Together with the second before the tap this makes 3000 ms, longer than the 2000 ms after
    // which the bar above is full. A bar that outlived its panel would be seen.
    session.wait(2000ms);
    session.run("expect no image jingdutiao");
    session.run("expect no text 20/");
}

TEST_F(ClaimsScreens, AnArrowPointsToEachPageThatLiesThatWay) {
    struct Case {
        std::size_t rows;
        int arrows;
    };
    // Six rows fill a page: 6 rows need no arrow, 7 make a second page, and 13 make a third. On
    // the first page there is one arrow at most, since nothing lies before it.
    for (const Case c : {Case{0, 0}, Case{6, 0}, Case{7, 1}, Case{13, 1}}) {
        game().rt.data.achieveBeauty.assign(c.rows,
                                            {.id = 1, .counter = Counter::KingLevel, .needed = 1, .beautyid = 29});
        gotoScene(game(), scene::beautyClaims);
        session.wait(100ms);
        EXPECT_EQ(session.find("image", "others/next.png").size(), c.arrows) << c.rows << " rows";
        EXPECT_TRUE(session.find("text", "尚無").empty());
    }
    // On a middle page both arrows show.
    session.run("drag 400 500 200 500 300");
    // The last case left 13 rows, hence pages of 6, 6 and 1, and the drag to the left moves from
    // the first to the second.
    session.wait(400ms);
    EXPECT_EQ(session.find("image", "others/next.png").size(), 2);
}

TEST_F(ClaimsScreens, EachTabSoundsTheButtonOnce) {
    // The order matters: the first tab leaves the scene the fixture opened, and the second returns
    // to it.
    for (const auto& [tab, scene] :
         {std::pair{"fragment.png", "harem.bFragmentScene"}, {"xuanxiu.png", "getBeautyScene"}}) {
        session.wait(500ms);
        // Clears the sounds recorded so far; otherwise the second tab would be counted together
        // with the first.
        session.run("forget");
        session.run(std::string{"tap image "} + tab);
        session.run(std::string{"until scene "} + scene);
        EXPECT_EQ(std::ranges::count(session.platform().audio().played(), "music/btnTouch.wav"), 1) << tab;
    }
}

}  // namespace
}  // namespace palace::harem
