/*
 * Drives the harem screens through a playtest session and reads both the drawn objects and the
 * player state. The guide is walked by taps, while other tests call the request functions directly
 * to reach answers and refusals that the screens would not lead to. The rank page tests share a
 * constructor that brings the court on stage, then measure where pictures and texts stand. The
 * last test looks at a sprite sheet's frames and needs no session.
 */
#include <gtest/gtest.h>

#include "help/guide.h"
#include "platform/display/text.h"
#include "playtest/session.h"
#include "rules/harem/palaces.h"
#include "screens/harem/actions.h"
#include "screens/harem/grass_sheet_info.h"
#include "screens/harem/scenes.h"
#include "screens/harem/texts.h"
#include "ui/scenes/court_scenes.h"
#include "ui/view.h"

// What a journey cannot set up: an open guide, and player states that the realm gives no veteran.
namespace palace::harem {
namespace {

class Harem : public testing::Test {
protected:
    // Called by the tests themselves and not in a common set-up, because the guide test has to log
    // in as a new player instead.
    void enterAsVeteran() {
        session.run("login veteran");
        game().rt.noticeStatus = 2;
        gotoScene(game(), scene::hub);
        session.wait(600ms);
        session.tap({440, 330});
        session.run("until scene harem.haremMap");
    }

    void tapHole() {
        // The box is read only after the wait, so the tap goes to where the guide's picture stands
        // at that moment and no test needs the coordinates.
        session.run("until image help/16.png");
        session.wait(600ms);
        session.tap(session.find("image", "help/16.png").at(0).box.center());
    }

    void tapDialog(const std::string& line) {
        // Waiting for the line first proves that this dialog is the one being tapped; the tap
        // itself goes to the middle of the screen whatever is shown.
        session.run("until text " + line);
        session.wait(100ms);
        session.tap(screenCenter);
    }

    Game& game() { return session.game(); }
    PlayerState& player() { return game().rt.data; }
    // The heroine is whoever lives in palace 1, and value() throws if nobody does. heroine()
    // returns a reference into the player state, so a test can set her fields through it.
    BeautyKey heroineKey() { return palaceAt(player(), 1).beauty.value(); }
    Beauty& heroine() { return player().userBeauty.at(heroineKey()); }

    playtest::Session session;
};

TEST_F(Harem, TheGuideLeadsThroughThePromotionAndBackToTheHub) {
    session.run("login new");
    gotoScene(game(), scene::hub);
    tapHole();
    session.run("until scene harem.haremMap");
    session.run("expect no image lookAll.png");

    tapHole();
    session.run("until scene harem.ligong.concubineTitle_view");
    tapHole();
    session.run("expect text 60/60");
    tapHole();
    tapDialog("為 常在");
    // Chapter 1 is closed as soon as the promotion is through, yet the guided steps below must
    // still appear and lead back to the hub.
    EXPECT_FALSE(game().help.isOpen(1));
    session.wait(200ms);
    session.tap(screenCenter);

    tapDialog("謝陛下隆恩");
    tapHole();
    session.run("until scene harem.haremMap");
    tapHole();
    tapDialog("刺客來歷不明");
    session.run("expect scene harem.concubineSeatScene");
    tapHole();
    session.run("until scene viewMainScene");
}

TEST_F(Harem, APromotionReportsTheOpenChapter) {
    enterAsVeteran();
    // Zero in both arrays leaves chapter 1 open. The promotion then has to report it as done,
    // "1":1 in the Guide field, and close it in the game as well.
    game().help.guide[1] = game().help.tempGuide[1] = 0;
    request_4015(game(), heroineKey(), [](int) {});
    session.wait(100ms);
    EXPECT_NE(session.wire().last("4015")->fields.at("Guide").find(R"("1":1)"), std::string::npos);
    EXPECT_FALSE(game().help.isOpen(1));
}

TEST_F(Harem, ADemotionThatNamesNoRankLeadsToTheSixth) {
    enterAsVeteran();
    // She starts at 9 so that the 6 cannot be a leftover. The answer carries Stat alone, and both
    // the callback and the stored title must come to the same fallback.
    heroine().titleId = 9;
    session.run(R"(answer 4017 {"Stat":1})");
    int rank = 0;
    request_4017(game(), heroineKey(), [&rank](int reached) { rank = reached; });
    session.wait(100ms);
    EXPECT_EQ(rank, 6);
    EXPECT_EQ(heroine().titleId, 6);
}

TEST_F(Harem, AnEmptiedPalaceFreesItsBeauty) {
    enterAsVeteran();
    // The heroine never leaves palace 1: the one of palace 3 does.
    Beauty& former = player().userBeauty.at(palaceAt(player(), 3).beauty.value());
    former.intimacy = 40;
    // The empty occupant clears the palace and goes out as BeautyID=0. The intimacy of 40 set
    // above makes its reset to 0 visible.
    sendOccupant(game(), 3, {}, [] {});
    session.wait(100ms);
    session.run("expect request 4002 PalacePos=3 BeautyID=0");
    EXPECT_FALSE(former.isConcubine());
    EXPECT_EQ(former.intimacy, 0);
    session.run("expect mirror");
}

TEST_F(Harem, TheRealmRefusesWhatTheScreensWouldNotSend) {
    enterAsVeteran();
    const BeautyKey novice = palaceAt(player(), 3).beauty.value();
    const auto expectRefusal = [this](const std::string& message) {
        session.run("until text " + message);
        session.wait(1500ms);
    };
    // The novice already lives in palace 3, so palace 2 is refused for that reason. For palaces 1
    // and 4 that reason holds too, but the refusals name the occupied and the unbuilt palace: the
    // state of the palace counts before hers. Refusals change nothing, so all five commands meet
    // the same state and one mirror check covers them.
    sendOccupant(game(), 2, novice, [] {});
    expectRefusal("已有寢宮");
    sendOccupant(game(), 1, novice, [] {});
    expectRefusal("已有佳麗居住");
    sendOccupant(game(), 4, novice, [] {});
    expectRefusal("尚未建成");
    request_4015(game(), novice, [](int) {});
    expectRefusal("禮儀值不足");
    request_4017(game(), novice, [](int) {});
    expectRefusal("無須退位");
    session.run("expect mirror");
}

TEST_F(Harem, ThePickerSaysSoWhenNobodyIsFree) {
    enterAsVeteran();
    // Only beauties who already have a palace remain, and the picker for palace 2 offers none of
    // them.
    std::erase_if(player().userBeauty, [](const auto& owned) { return !owned.second.isConcubine(); });
    gotoScene(game(), seatPickerScene, {.currentBtnType = PickerTab::AllBeauties, .palaceIndex = 2});
    session.run("until text 暫無可入住的佳麗");
    session.run("expect no image enterHost.png");
}

TEST_F(Harem, ThePickersListRunsDownToThePageBar) {
    enterAsVeteran();
    // Without a place every beauty is free and gets a row. Four are needed, because the fourth
    // plate is the one that reaches the list's lower edge.
    for (auto& [key, beauty] : player().userBeauty) beauty.placeIndex.reset();
    ASSERT_GE(player().userBeauty.size(), 4u);
    gotoScene(game(), seatPickerScene, {.currentBtnType = PickerTab::AllBeauties, .palaceIndex = 2});
    session.run("until image enterHost.png");
    session.wait(300ms);
    // box is the whole plate and visibleBox the part left after clipping, so equal tops mean an
    // uncut first row, and the fourth plate's visible bottom marks the list's end at 160 + 561 =
    // 721.
    const auto plates = session.find("image", "backGround/beautyInfo.png");
    ASSERT_GE(plates.size(), 4u);
    EXPECT_EQ(plates.front().visibleBox.y, plates.front().box.y) << "the first row is whole";
    EXPECT_EQ(plates[3].visibleBox.bottom(), 160 + 561) << "the list ends 59 short of its 620";
}

class RankPages : public Harem {
protected:
    // The base class and its session are complete before this body runs, so the constructor can
    // already drive the screens.
    RankPages() {
        enterAsVeteran();
        gotoScene(game(), rankCourtScene, {});
        session.run("until image xiangqing.png");
        session.wait(1500ms);
    }

    std::vector<ShownObject> shownTexts(TextId id) { return session.find("text", game().gString[id]); }
    /// The middle of a text's first line.
    static double firstLineMiddle(const ShownObject& shown) {
        // An effects text can wrap, and the middle of its whole box would then shift with the
        // number of lines. The height over the line count is one line: a box at 420, 40 high with
        // 2 lines, gives 420 + 10 = 430. The cast is valid for text objects only.
        return shown.box.y + shown.box.height / static_cast<const Text&>(*shown.object).lineCount() / 2;
    }
};

TEST_F(RankPages, TheCourtOpensOnARowWithNothingOfTheRowAboveIt) {
    for (const char* piece : {"ligong/box.png", "ligong/box1.png", "ligong/box2.png", "ligong/box3.png"}) {
        for (const ShownObject& shown : session.find("image", piece)) {
            // A piece scrolled wholly out of view has no visible box and says nothing here. One
            // cut at the top would show a visible y below its box's y.
            if (shown.visibleBox.empty()) continue;
            EXPECT_EQ(shown.visibleBox.y, shown.box.y) << piece;
        }
    }
}

TEST_F(RankPages, TheDetailsPageSetsTheSkillAndItsEffectsInTheirColumn) {
    session.run("tap image xiangqing.png");
    session.wait(300ms);
    const auto label = shownTexts(texts::detailSkill);
    ASSERT_EQ(label.size(), 1u);
    // Finds the skill's name by its place, since its wording depends on the beauty: on the label's
    // line and to the right of the label's end.
    const auto onItsLine = [&](const ShownObject& shown) {
        return std::abs(shown.box.center().y - 405) < 1 && shown.box.x > label.front().box.right();
    };
    // Kept in a variable because the iterators found below point into it.
    const auto shown = session.platform().stage().shownObjects();
    const auto name = std::ranges::find_if(shown, onItsLine);
    ASSERT_NE(name, shown.end());
    EXPECT_NEAR(name->box.x, 164, 0.01);
    const auto effects = std::ranges::find_if(shown, [](const ShownObject& each) {
        return each.kind == "text" && each.box.x == 164 && each.box.y > 410 && each.box.y < 440;
    });
    ASSERT_NE(effects, shown.end());
    EXPECT_NEAR(firstLineMiddle(*effects), 430, 0.5);
}

TEST_F(RankPages, ThePopUpSetsItsSecondBonusAndItsEffectsWhereTheyBelong) {
    session.tap({240, 320});
    session.run("until image jinfen.png");
    const auto defence = shownTexts(texts::defence);
    int onBonusLines = 0;
    for (const ShownObject& each : defence) {
        // The same word may stand elsewhere on the page, so only the two bonus lines count, 109
        // below the block tops 200 and 383 used further down. The tally of 2 is needed because a
        // loop that matched nothing would pass.
        if (std::abs(each.box.center().y - 309) > 1 && std::abs(each.box.center().y - 492) > 1) continue;
        ++onBonusLines;
        EXPECT_NEAR(each.box.x, 50 + 197, 0.01);
    }
    EXPECT_EQ(onBonusLines, 2);
    for (const double blockTop : {200, 383}) {
        const auto shown = session.platform().stage().shownObjects();
        const auto effects = std::ranges::find_if(shown, [blockTop](const ShownObject& each) {
            return each.kind == "text" && each.box.x == 50 + 97 && each.box.y > blockTop + 55 &&
                   each.box.y < blockTop + 75;
        });
        ASSERT_NE(effects, shown.end()) << blockTop;
        EXPECT_NEAR(firstLineMiddle(*effects), blockTop + 70, 0.5);
    }
}

TEST_F(RankPages, TheDecreeSetsEachLinesFirstPieceFiveApartFromTheNext) {
    session.tap({240, 320});
    session.run("until image jinfen.png");
    session.run("tap image button/jinfen.png");
    session.run("until image ligong/jinfen.png");
    const auto label = shownTexts(texts::rankSkill);
    ASSERT_EQ(label.size(), 1u);
    const auto shown = session.platform().stage().shownObjects();
    const auto name = std::ranges::find_if(shown, [&](const ShownObject& each) {
        // Being to the right of the label's left edge rules out the label itself, which stands on
        // the same line.
        return each.kind == "text" && std::abs(each.box.center().y - 524) < 1 && each.box.x > label.front().box.x;
    });
    ASSERT_NE(name, shown.end());
    EXPECT_NEAR(name->box.x - label.front().box.right(), 5, 0.01);
}

// Compared as text, 10.png comes before 2.png, which gives it the low index 2. A name that the
// sheet does not hold yields no index.
TEST(GrassSheet, NumbersItsFramesByTheirNamesAsText) {
    EXPECT_EQ(grassSheetInfo::getFrameIndex("10.png"), 2);
    EXPECT_EQ(grassSheetInfo::getFrameIndex("11.png"), std::nullopt);
    EXPECT_EQ(grassSheetInfo::getSheet().frames.at(5).size, Size(504, 268));
}

}  // namespace
}  // namespace palace::harem
