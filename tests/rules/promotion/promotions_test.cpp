/*
 * Covers the promotions a player can claim or buy: recharge tiers, limited offers and VIP packs.
 * The checks only answer whether something is open or affordable, while bookOffer changes the
 * player, taking the price in the offer's currency and adding the goods. Thresholds and balances
 * are inclusive throughout.
 */
#include "rules/promotion/promotions.h"

#include <gtest/gtest.h>

namespace palace::promotion {
namespace {

using Currency = LimitedOffer::Currency;

// Tiers are numbered from 1, and GotStatus holds the numbers of the claimed ones, so tier 2 is
// read against the second condition, 300.
TEST(Promotions, ATierIsClaimableFromItsThresholdAndClaimedOnce) {
    const RechargeEvent event{.BuyGoldCount = 300, .GotStatus = {1}, .Condition = {60, 300, 1000}};
    EXPECT_EQ(tierState(event, 1), TierState::Claimed);
    EXPECT_EQ(tierState(event, 2), TierState::Claimable) << "the threshold itself is enough";
    EXPECT_EQ(tierState(event, 3), TierState::Short);
    EXPECT_EQ(tierState(event, 4), TierState::Short) << "a tier that the event lacks";
}

TEST(Promotions, AnOfferIsPaidInItsCurrencyUpToTheLastCoin) {
    PlayerState player;
    player.cost.gold = 120;
    player.king.silver = 500;
    const struct {
        Amount price;
        Currency currency;
        Shortfall expected;
    } cases[] = {
        {120, Currency::Gold, Shortfall::None},   {121, Currency::Gold, Shortfall::Gold},
        {500, Currency::Silver, Shortfall::None}, {501, Currency::Silver, Shortfall::Silver},
        {300, Currency::Silver, Shortfall::None},  // more than the gold, but paid in silver
    };
    for (const auto& each : cases) {
        // The shortfall names the currency that is lacking, and a price equal to the balance
        // leaves none.
        EXPECT_EQ(offerShortfall(player, {.price = each.price, .currency = each.currency}), each.expected)
            << each.price;
    }
}

TEST(Promotions, ABoughtOfferTakesItsPriceAndGivesItsGoods) {
    PlayerState player;
    player.cost.gold = 200;
    player.king.silver = 1000;
    player.treasure.set(57, 3);

    bookOffer(player,
              {.goods = {.type = AwardType::Item, .id = 57, .count = 5}, .price = 400, .currency = Currency::Silver});
    EXPECT_EQ(player.king.silver, 600);
    EXPECT_EQ(player.cost.gold, 200);
    // The 5 bought are added to the 3 held.
    EXPECT_EQ(player.treasure.count(57), 8);

    // A gift that the player has never had comes with the offer's name and description; another adds to it.
    const LimitedOffer gift{
        .goods = {.type = AwardType::DynamicGift, .id = 2, .count = 1, .name = "禮盒", .description = "開啟可得"},
        .price = 88};
    // The offer names no currency and is paid in gold: two purchases take 200 − 2 × 88 = 24. The
    // second raises the count to 2 in the same entry.
    bookOffer(player, gift);
    bookOffer(player, gift);
    EXPECT_EQ(player.cost.gold, 24);
    EXPECT_EQ(player.dynamicGift.at(2), (DynamicGift{.count = 2, .name = "禮盒", .description = "開啟可得"}));
}

TEST(Promotions, APackOpensFromItsVipLevel) {
    PlayerState player;
    player.cost.VIPlv = 2;
    EXPECT_TRUE(isPackOpen(player, {.vip = 0}));
    EXPECT_TRUE(isPackOpen(player, {.vip = 2}));
    EXPECT_FALSE(isPackOpen(player, {.vip = 3}));
}

}  // namespace
}  // namespace palace::promotion
