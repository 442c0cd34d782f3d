/*
 * Checks how awards are captioned, drawn as cards, revealed one after another, and how ministers
 * are ordered. The card tests draw a single card on an emptied screen and compare the picture
 * files that it shows, so they follow the choice of picture and not its place. Player data is set
 * before drawing where the card's picture depends on it.
 */
#include "ui/cards/award_reveal.h"
#include "ui/cards/card_sorts.h"
#include "ui/toolkit_fixture.h"

namespace palace {
namespace {

using enum AwardType;

// The count starts at the last x or plus with nothing but digits after it, so the first x of
// "2x2禮包x1" stays in the name. Spaces go when a count is found, while a text without one is kept
// whole, as "a gift box" shows.
TEST(Caption, SplitsAtTheLastSignThatOnlyDigitsFollow) {
    const std::pair<const char*, Caption> cases[] = {
        {"元寶 x 120", {"元寶", "x120"}},
        {"Xmas boxx3", {"Xmasbox", "x3"}},
        {"2x2禮包x1", {"2x2禮包", "x1"}},
        {"體力+5", {"體力", "+5"}},
        {"a gift box", {"a gift box"}},
        {"x7", {"", "x7"}},
        {"2026", {"2026"}},
    };
    for (const auto& [text, caption] : cases) EXPECT_EQ(splitCaption(text), caption) << text;
}

class Cards : public ToolkitFixture {
protected:
    /// The file names that a card shows from a folder.
    Values drawn(const CardOptions& options, const std::string& folder) {
        // Pictures of an earlier card would otherwise be listed again, as one test draws several.
        screen().clear();
        newHead(game, screen(), options, screenCenter);
        Values files = shown("image", folder);
        // Without a slash, rfind gives npos and adding one wraps to zero, so such a name is kept
        // whole.
        for (std::string& file : files) file.erase(0, file.rfind('/') + 1);
        return files;
    }

    // The two taps fall on the same point with no wait between them; the reveal must still move on
    // by a single award.
    void closeAwardBox() {
        wait(750ms);
        tap({240, 600});
        tap({240, 600});
        wait(150ms);
    }
};

// The sign and three digits make four pictures; a fourth digit takes the place of the sign. The
// small card draws no figure pictures at all.
TEST_F(Cards, ALongCountLosesItsSign) {
    EXPECT_EQ(drawn({.typeID = Gold, .name = "x120"}, "/num/"), (Values{"x.png", "1.png", "2.png", "0.png"}));
    EXPECT_EQ(drawn({.typeID = Gold, .name = "x1200"}, "/num/"), (Values{"1.png", "2.png", "0.png", "0.png"}));
    EXPECT_EQ(drawn({.typeID = Gold, .sizeID = CardSize::Small, .name = "x120"}, "/num/"), Values{});
}

// A level stands for one half more than its number: 0 gives one half, 4 gives five halves as two
// whole stars and a half, and 9 gives five whole stars.
TEST_F(Cards, AGemsLevelShowsInHalfStars) {
    const auto stars = [this](int level) { return drawn({.typeID = Gem, .setID = 1, .starlv = level}, "common/star"); };
    EXPECT_EQ(stars(0), Values{"star3.png"});
    EXPECT_EQ(stars(4), (Values{"star1.png", "star1.png", "star3.png"}));
    EXPECT_EQ(stars(9), Values(5, "star1.png"));
}

// The card asks for beauty 1, yet the rank is set on beauty 7, whom mainBeautyId names. The
// picture changes between ranks 6 and 7 and again by 9.
TEST_F(Cards, TheHeroineChangesPictureWithHerRankAndHerFifthStar) {
    player().mainBeautyId = BeautyKey{7};
    const std::tuple<int, CardSize, const char*> dresses[] = {{6, CardSize::Medium, "1.jpg"},
                                                              {6, CardSize::Large, "1-2.jpg"},
                                                              {7, CardSize::Small, "1-0-2.jpg"},
                                                              {9, CardSize::Portrait, "1-1-4.jpg"}};
    for (const auto& [rank, size, file] : dresses) {
        player().userBeauty[BeautyKey{7}].titleId = rank;
        EXPECT_EQ(drawn({.typeID = AwardType::Beauty, .sizeID = size, .setID = 1}, ".jpg"), Values{file});
    }
    // A minister's stars come with the card and not from the player. At the same large size, four
    // stars give the first picture and five the next.
    const std::tuple<int, CardSize, const char*> portraits[] = {
        {4, CardSize::Large, "1.png"}, {5, CardSize::Large, "1-0-2.png"}, {5, CardSize::Head, "1-2-2.png"}};
    for (const auto& [stars, size, file] : portraits) {
        const CardOptions card{.typeID = AwardType::Minister, .sizeID = size, .setID = 1, .starlv = stars};
        EXPECT_EQ(drawn(card, "hanlin/image/"), Values{file});
    }
}

TEST_F(Cards, AnIdThatItsTableLacksGivesAnEmptyCard) {
    for (const AwardType type : {AwardType::Beauty, AwardType::Minister, AwardType::Goods, BeautyFragment, Blank}) {
        EXPECT_EQ(drawn({.typeID = type, .setID = 99'999, .lv = 3}, "image/"), Values{});
    }
}

TEST_F(Cards, TheRevealShowsOneAwardAtATimeAndEndsOnce) {
    int endings = 0;
    // Neither award has a card to show, so the ending is called before bounceOff returns.
    bounceOff(game, {{Stamina, 0, 5}, {KingExperience, 0, 9}}, [&] { ++endings; });
    EXPECT_EQ(endings, 1) << "nothing to show";

    const AwardCard gem{.type = Gem, .id = 1, .count = 1, .starLevel = 2, .name = "和氏璧"};
    // Stamina is skipped, the gem shows its own name and the blank takes "prize". The given names
    // thus count the shown awards: the gem uses up the first place though it does not need it.
    bounceOff(game, {{Stamina, 0, 5}, gem, {Blank, 0, 1}}, [&] { ++endings; }, {"unused", "prize"});
    for (const char* title : {"和氏璧", "prize"}) {
        wait(750ms);
        EXPECT_EQ(shown("text"), Values{title});
        EXPECT_EQ(endings, 1);
        closeAwardBox();
    }
    EXPECT_EQ(endings, 2);
    EXPECT_TRUE(screenTakesTap());
}

// The lineup ministers have the fewest stars, so they can lead a list only by being pulled
// forward. Among the rest a broken star outweighs levels: strong at level 10 comes before low at
// level 30. Inheritance goes by level instead, giving 30, 20, 10.
TEST_F(Cards, MinistersSortByStarsAndLevelBehindTheLineupThatTheScreenPullsForward) {
    const MinisterKey strong{1}, low{2}, best{3}, fighter{4}, reserve{5};
    player().userMinister = {{strong, {.lv = 10, .starLevel = 4, .breakStarLevel = 1}},
                             {low, {.lv = 30, .starLevel = 4}},
                             {best, {.lv = 20, .starLevel = 5}},
                             {fighter, {.starLevel = 1}},
                             {reserve, {.starLevel = 2}}};
    player().ministerBattleArray[2] = fighter;
    player().reinforcements[0] = reserve;
    player().zhengwu.government = {{.minister = fighter}, {}};

    const std::pair<MinisterOrder, std::vector<MinisterKey>> cases[] = {
        {MinisterOrder::Roster, {fighter, reserve, best, strong, low}},
        {MinisterOrder::Appointment, {fighter, best, strong, low, reserve}},
        {MinisterOrder::Dispatch, {reserve, best, strong, low, fighter}},
        {MinisterOrder::Reinforcement, {best, strong, low, reserve, fighter}},
        {MinisterOrder::Inheritance, {fighter, reserve, low, best, strong}},
    };
    for (const auto& [order, keys] : cases) {
        // The input order equals none of the expected ones, so a list returned unsorted would
        // fail.
        EXPECT_EQ(ministerCardSort(player(), {strong, low, best, fighter, reserve}, order), keys);
    }
}

}  // namespace
}  // namespace palace
