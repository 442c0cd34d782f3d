/*
 * Lights nodes of the civilization tree with request 26002. The client sends the price of one step
 * and the whole list as it stands afterwards, with one count of lit nodes for each open tier, the
 * oldest first. The realm accepts it only if it is exactly one step on from what it holds: one
 * node more, or one new tier at 0.
 */
#include <gmock/gmock.h>

#include "realm/realm_fixture.h"

namespace palace::realm {
namespace {

using testing::ElementsAre;

/// A veteran stands at level 40 with 20 points: the first tier costs 4 a node and the second opens at level 30, the
/// third at 42.
class Civilization : public RealmTest {
protected:
    Civilization() { enterAsVeteran(); }

    testing::AssertionResult sends(std::string_view diplomacy, std::string_view science) {
        return succeeded(client.send("26002", fmt::format("Diplomacy={}&Science={}", diplomacy, science)));
    }
    testing::AssertionResult refuses(std::string_view diplomacy, std::string_view science) {
        return isRefused("26002", fmt::format("Diplomacy={}&Science={}", diplomacy, science));
    }
    std::vector<int> science() { return look()["Science"].integers(); }
    int diplomacy() { return look().integer("Diplomacy"); }
};

TEST_F(Civilization, ANodeIsLitInOrderForItsTiersPrice) {
    // Wrong prices, two nodes at once, no node, a node and a tier together, an empty list and
    // something that is no list.
    for (const auto& [diplomacy, science] : std::initializer_list<std::pair<const char*, const char*>>{
             {"3", "[1]"}, {"0", "[1]"}, {"4", "[2]"}, {"4", "[0]"}, {"4", "[1,0]"}, {"4", "[]"}, {"4", "x"}}) {
        EXPECT_TRUE(refuses(diplomacy, science)) << diplomacy << " " << science;
    }
    EXPECT_TRUE(sends("4", "[1]"));
    EXPECT_THAT(science(), ElementsAre(1));
    EXPECT_EQ(diplomacy(), 16);
}

TEST_F(Civilization, PointsRunOutAndATierHasNoNodeBeyondItsLast) {
    // Five nodes at 4 points use up all 20, so nothing is left to pay for a sixth.
    for (const char* science : {"[1]", "[2]", "[3]", "[4]", "[5]"}) EXPECT_TRUE(sends("4", science));
    EXPECT_EQ(diplomacy(), 0);
    EXPECT_TRUE(refuses("4", "[6]"));
}

TEST_F(Civilization, ATierOpensFreeOnceEnoughIsLitAndTheEmperorStandsHighEnough) {
    EXPECT_TRUE(refuses("0", "[0,0]")) << "too few lit";
    for (const char* science : {"[1]", "[2]", "[3]", "[4]", "[5]"}) EXPECT_TRUE(sends("4", science));
    // Opening a tier has a price of 0 and is a step of its own: it can neither be paid for nor
    // light a node at the same time.
    EXPECT_TRUE(refuses("5", "[5,0]"));
    EXPECT_TRUE(refuses("0", "[5,1]"));
    EXPECT_TRUE(sends("0", "[5,0]"));
    EXPECT_THAT(science(), ElementsAre(5, 0));
    EXPECT_EQ(diplomacy(), 0);
    EXPECT_TRUE(refuses("0", "[5,0,0]")) << "nothing of the newest tier is lit";

    // A new day fills the points up again.
    now += day;
    // Nodes of the second tier cost 5, so four of them use up the day's 20 points and the fifth
    // has to wait for the next day.
    for (const char* science : {"[5,1]", "[5,2]", "[5,3]", "[5,4]"}) EXPECT_TRUE(sends("5", science));
    now += day;
    EXPECT_TRUE(sends("5", "[5,5]"));
    EXPECT_TRUE(refuses("0", "[5,5,0]")) << "the third tier opens at level 42";
    // The price goes by the tier of the node that is lit, so the first tier still costs 4 while
    // the second is open.
    EXPECT_TRUE(refuses("5", "[6,5]"));
    EXPECT_TRUE(sends("4", "[6,5]")) << "an older tier lights at its own price";
}

}  // namespace
}  // namespace palace::realm
