/*
 * Checks the small text helpers, the ways into features and the shadowed texts. The text helpers
 * are plain functions tested by tables of input and result, while the ways and shadows need a game
 * with a stage. Ways are registered under a name and then entered through it, and shadows are read
 * back from the objects on the stage.
 */
#include <gmock/gmock.h>

#include "ui/common/palette.h"
#include "ui/common/text_units.h"
#include "ui/common/time_text.h"
#include "ui/hub/top_bar.h"
#include "ui/pieces/ornaments.h"
#include "ui/router/router.h"
#include "ui/toolkit_fixture.h"

namespace palace {
namespace {

using Pieces = std::vector<std::string>;

// One byte counts one unit, and a longer character one unit less than its bytes: two bytes give 1,
// three give 2, four give 3. So "Lv9朕" is 3 + 2 = 5 units in 4 characters.
TEST(TextUnits, WidthFollowsTheBytesOfEachCharacter) {
    const std::tuple<const char*, int, int> cases[] = {{"", 0, 0},           {"ab", 2, 2},    {"朕", 2, 1}, {"é", 1, 1},
                                                       {"\U00020000", 3, 1}, {"Lv9朕", 5, 4}, {"仿a", 3, 2}};
    for (const auto& [text, units, characters] : cases) {
        EXPECT_EQ(wlen(text), units) << text;
        EXPECT_EQ(ulen(text), characters) << text;
    }
}

// A piece closes once its units reach the limit, and the character that passes it stays in. With
// limit 2, "a一" holds 1 + 2 = 3 units. A limit of 0 still takes one character a piece, so cutting
// moves on, and stray bytes are dropped.
TEST(TextUnits, APieceTakesTheCharacterThatCrossesItsLimit) {
    const std::tuple<const char*, int, Pieces> cases[] = {
        {"一二三四五", 4, {"一二", "三四", "五"}},
        {"一二三四五", 3, {"一二", "三四", "五"}},
        {"abcde", 2, {"ab", "cd", "e"}},
        {"a一二", 2, {"a一", "二"}},
        {"a一", 0, {"a", "一"}},
        {"\x80z\xFFz", 9, {"zz"}},
        {"", 2, {}},
    };
    for (const auto& [text, units, pieces] : cases) EXPECT_EQ(cut(text, units), pieces) << text;
}

// A bare dot matches any character, so "abc" falls into four empty pieces; "%." means a real dot.
// An empty pattern does not split, and an empty text still gives one piece.
TEST(TextUnits, SplittingKeepsEmptyPiecesAndReadsItsSeparatorAsAPattern) {
    const std::tuple<const char*, const char*, Pieces> cases[] = {
        {"a,,b", ",", {"a", "", "b"}},  {",a,", ",", {"", "a", ""}}, {"", ",", {""}},
        {"abc", ".", {"", "", "", ""}}, {"1.5", "%.", {"1", "5"}},   {"abc", "", {"abc"}},
    };
    for (const auto& [text, pattern, pieces] : cases) EXPECT_EQ(splitAtPattern(text, pattern), pieces) << text;
    // Brackets are matched in pairs, so the inner pair stays in "b[2]". The bracket before c is
    // not closed and is passed over, which leaves "3".
    EXPECT_EQ(getNumInString("[1]a[b[2]][c[3]"), (Pieces{"1", "b[2]", "3"}));
}

// 360,000 seconds are 100 hours, which stay 100 and do not start a new day. A negative time shows
// as zero, and the part below 10,000 is cut off: 1,234,567 gives 123.
TEST(Figures, ClocksDoNotWrapAndMillionsAreShortened) {
    const std::pair<Seconds, const char*> clocks[] = {
        {-5, "00:00:00"}, {59, "00:00:59"}, {3661, "01:01:01"}, {360'000, "100:00:00"}};
    for (const auto& [seconds, text] : clocks) EXPECT_EQ(formatTime(seconds), text);
    EXPECT_EQ(shortAmount(999'999), "999999");
    EXPECT_EQ(shortAmount(1'234'567), "123萬");
}

using PastTimes = GameFixture;

// The second argument is the past moment and the third is now. With -120 that moment lies two
// minutes ahead, and its distance is told as if it had passed.
TEST_F(PastTimes, ChangeUnitAtAMinuteAnHourAndADay) {
    const std::pair<Seconds, const char*> cases[] = {
        {59, "剛剛"}, {60, "1分鐘前"}, {3600, "1小時前"}, {86'400, "1天前"}, {-120, "2分鐘前"}};
    for (const auto& [ago, text] : cases) EXPECT_EQ(getPastTime(texts, 100'000 - ago, 100'000).text, text);
}

using WaysIn = ToolkitFixture;

TEST_F(WaysIn, AWayCarriesWhatItsCallerSaysAndOneThatNoFeatureRegisteredDoesNothing) {
    struct Page {
        int number = 1;
    };
    constexpr WayIn<Page> paged{"test.paged"};
    std::vector<int> taken;
    addWayIn(game, paged, [&](const Page& page) { taken.push_back(page.number); });
    goInto(game, paged);
    // The three entries give 1 from the default page, 3 from the caller, and 1 again from the
    // default when only the name is known.
    goInto(game, paged, {.number = 3});
    // Taken by its name alone, it is the plain way.
    goInto(game, paged.name, {});
    EXPECT_THAT(taken, testing::ElementsAre(1, 3, 1));

    const auto before = shown("text");
    goInto(game, WayIn<>{"test.unbuilt"});
    wait(100ms);
    EXPECT_EQ(shown("text"), before);
}

using ShadowTexts = ToolkitFixture;

TEST_F(ShadowTexts, TheShadowLiesBeneathItsText) {
    // The colour is set on the returned text alone; the shadow must stay black.
    newShadowText(screen(), "國泰民安", {.size = 34}, {100, 220})->setFillColor(color::amber);
    std::vector<std::pair<Color, Rect>> drawn;  // from bottom to top
    for (const ShownObject& object : platform.stage().shownObjects()) {
        if (const auto text = object.object.as<Text>()) drawn.emplace_back(text->color(), object.box);
    }
    ASSERT_EQ(drawn.size(), 2U);
    EXPECT_EQ(drawn[0].first, Color::black().withAlpha(50));
    EXPECT_EQ(drawn[1].first, color::amber);
    EXPECT_GT(drawn[0].second.x, drawn[1].second.x);
    EXPECT_GT(drawn[0].second.y, drawn[1].second.y);
}

// The text is changed through the one returned handle, and both drawn copies must show it. Firm
// means an alpha of at least 200, against the 50 of the default shadow.
TEST_F(ShadowTexts, AFirmShadowIsDarkAndFollowsItsTextAsItChanges) {
    const auto figures = newShadowText(screen(), "0/60", {.size = 17}, {240, 550}, ShadowKind::Firm);
    figures->setText("305/505");
    std::vector<std::pair<std::string, Color>> drawn;  // from bottom to top
    for (const ShownObject& object : platform.stage().shownObjects()) {
        if (const auto text = object.object.as<Text>()) drawn.emplace_back(text->text(), text->color());
    }
    ASSERT_EQ(drawn.size(), 2U);
    EXPECT_EQ(drawn[0].first, "305/505");
    EXPECT_EQ(drawn[1].first, "305/505");
    EXPECT_GE(drawn[0].second.a, 200);
}

}  // namespace
}  // namespace palace
