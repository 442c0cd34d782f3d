/*
 * Checks what a player holds towards an exchange, whether a list of costs can be paid, and what
 * paying takes away. Items, currencies and gems live in different parts of the player state, so a
 * cost is looked up by its type. Gems need the most care, because a minister may be wearing one.
 */
#include "rules/events/item_exchange.h"

#include <gmock/gmock.h>

namespace palace {
namespace {

using testing::ElementsAre;
using testing::Key;

ExchangeEntry cost(AwardType type, int id, Amount count) {
    return {{.type = type, .id = id, .count = count}, std::nullopt};
}

// The test library builds a new fixture for each test, so a payment in one test does not reach
// another.
class ItemExchange : public testing::Test {
protected:
    ItemExchange() {
        state.treasure.set(7, 3);
        state.cost.gold = 100;
        state.king.silver = 500;
        // Two gems of kind 2, the lower key worn; one of kind 3.
        state.gem[GemKey{1}] = {.id = 2, .wearer = MinisterKey{9}};
        state.gem[GemKey{2}] = {.id = 2};
        state.gem[GemKey{3}] = {.id = 3};
        // Wearing is recorded twice, as the gem's wearer and as the minister's gem, and the two
        // must agree.
        state.userMinister[MinisterKey{9}].gem = GemKey{1};
    }

    PlayerState state;
};

TEST_F(ItemExchange, HoldingsCountItemsCurrenciesAndEveryGemOfTheKind) {
    EXPECT_EQ(exchangeHolding(state, cost(AwardType::Item, 7, 1).card), 3);
    EXPECT_EQ(exchangeHolding(state, cost(AwardType::Item, 8, 1).card), 0);
    EXPECT_EQ(exchangeHolding(state, cost(AwardType::Gold, 0, 1).card), 100);
    EXPECT_EQ(exchangeHolding(state, cost(AwardType::Silver, 0, 1).card), 500);
    // The worn gem counts as well as the loose one.
    EXPECT_EQ(exchangeHolding(state, cost(AwardType::Gem, 2, 1).card), 2);
    EXPECT_EQ(exchangeHolding(state, cost(AwardType::KingExperience, 0, 1).card), 0);

    EXPECT_TRUE(canPayExchange(state, {cost(AwardType::Gold, 0, 100), cost(AwardType::Item, 7, 3)}));
    EXPECT_FALSE(canPayExchange(state, {cost(AwardType::Gold, 0, 101)}));
    // A type that cannot be held counts as 0, so a cost of 1 fails while a cost of 0 is met.
    EXPECT_FALSE(canPayExchange(state, {cost(AwardType::KingExperience, 0, 1)}));
    EXPECT_TRUE(canPayExchange(state, {cost(AwardType::KingExperience, 0, 0)}));
}

TEST_F(ItemExchange, PayingTakesUnwornGemsFirstAndEmptiesTheSlotOfAWornOne) {
    // Gem 2 goes although gem 1 has the lower key, because gem 1 is worn.
    payExchange(state, {cost(AwardType::Gem, 2, 1), cost(AwardType::Silver, 0, 200), cost(AwardType::Item, 7, 3)});
    EXPECT_THAT(state.gem, ElementsAre(Key(GemKey{1}), Key(GemKey{3})));
    EXPECT_EQ(state.userMinister[MinisterKey{9}].gem, GemKey{1});
    EXPECT_EQ(state.king.silver, 300);
    EXPECT_EQ(state.treasure.count(7), 0);

    // Only the worn gem of this kind is left, so it is taken and the minister's slot cleared;
    // otherwise the slot would name a gem that is gone.
    payExchange(state, {cost(AwardType::Gem, 2, 1)});
    EXPECT_THAT(state.gem, ElementsAre(Key(GemKey{3})));
    EXPECT_FALSE(state.userMinister[MinisterKey{9}].gem);
}

}  // namespace
}  // namespace palace
