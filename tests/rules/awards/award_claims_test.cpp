/*
 * Follows awards from their encoding for a claim to their entry in the player's state. The getters
 * turn awards into text and, for a beauty or minister already owned, also work out what the
 * duplicate becomes. Those options travel in the claim with the awards and the keys from the
 * reply, and saveRewards applies them. The getters therefore have to run before saveRewards, on
 * the state as it was before the claim.
 */
#include "rules/awards/award_claims.h"

#include "rules/small_tables.h"

namespace palace::claims {
namespace {

using enum AwardType;

class AwardClaimsTest : public RulesTest {};

TEST_F(AwardClaimsTest, EncodesEachTypeAsTheClaimSendsIt) {
    // Fields are joined by a semicolon and awards by a bar, while silver and gold shrink to a
    // plain sum, which is 0 for an empty list.
    EXPECT_EQ(getProp({{.type = Item, .id = 4, .count = 2}, {.type = Item, .id = 9, .count = 5}}), "4;2|9;5");
    EXPECT_EQ(getProp({}), "");
    EXPECT_EQ(getDynamicGift({{.type = DynamicGift, .id = 3, .count = 1}}), "3;1");
    EXPECT_EQ(getSilver({{.type = Silver, .count = 100}, {.type = Silver, .count = 250}}), 350);
    EXPECT_EQ(getGold({}), 0);
    // The place, the config id, its star and its kind.
    EXPECT_EQ(getEquipment(tables, {{.type = Goods, .id = 2, .count = 1}, {.type = Goods, .id = 3, .count = 1}}),
              "1;2;4;1|2;3;5;1");
    // A new minister: his office's skill, his star, his first three attributes, the office as a list, the office.
    EXPECT_EQ(getMinister(tables, state, {{.type = Minister, .id = 1, .count = 1}}).text,
              "1;1;1;11;3;100;50;1000;[1];1");
}

TEST_F(AwardClaimsTest, AnOwnedBeautyGoesAsWhatSheBecomesAndIsKeptForTheReply) {
    ownBeauty(2);
    const auto encoded = getBeautys(tables, state, {{.type = Beauty, .id = 1}, {.type = Beauty, .id = 2}});
    const std::string newOne = "1;1;1;1;3;20";
    // The leading field is 1 for someone new and 2 for someone owned, and the config id follows
    // it. The new beauty leaves no option behind.
    ASSERT_EQ(encoded.text.substr(0, newOne.size() + 1), newOne + "|");
    EXPECT_EQ(encoded.text.substr(newOne.size() + 1, 4), "2;2;");
    ASSERT_EQ(encoded.options.size(), 1U);
    EXPECT_EQ(encoded.options.begin()->first, "2");
}

TEST_F(AwardClaimsTest, TheReplyNamesTheNewThingsAndOwnedOnesAreUpgraded) {
    ownBeauty(2);
    // Starts at 1 so that adding the pills can be told from overwriting the count: 1 + 4 must give
    // 5.
    state.treasure.set(item::beautyPill, 1);
    state.dynamicGift[3] = {.count = 1, .name = "舊", .description = "d"};
    SaveRewards claim;
    claim.rewardsList.of(Beauty) = {{.type = Beauty, .id = 1}, {.type = Beauty, .id = 2}};
    claim.rewardsList.of(Goods) = {{.type = Goods, .id = 2}, {.type = Goods, .id = 3}};
    claim.rewardsList.of(Item) = {{.type = Item, .id = 4, .count = 2}};
    claim.rewardsList.of(Silver) = {{.type = Silver, .count = 100}};
    claim.rewardsList.of(Gold) = {{.type = Gold, .count = 30}};
    claim.rewardsList.of(DynamicGift) = {{.type = DynamicGift, .id = 3, .count = 2}};
    auto beauties = getBeautys(tables, state, claim.rewardsList.of(Beauty));
    claim.beautyOptions = beauties.options;
    // A changed copy goes back into the claim, which shows that saveRewards uses the option it is
    // handed and does not work the duplicate out again.
    BeautyDuplicate upgraded = beauties.options.at("2");
    upgraded.addExpPillNum = 4;
    claim.beautyOptions.at("2") = upgraded;
    // Equipment takes its keys by the order of the reply's rows, not by the places that they name.
    claim.data = {.BeautyID = {{1, 900}}, .EquipmentID = {{2, 71}, {1, 72}}};

    saveRewards(tables, state, claim);
    ASSERT_TRUE(state.userBeauty.contains(BeautyKey{900}));
    EXPECT_EQ(state.userBeauty.at(BeautyKey{900}).beautyid, 1);
    // The owned beauty needs no key from the reply; her option carries the key she already has,
    // and the whole entry is replaced by its after value.
    EXPECT_EQ(state.userBeauty.at(upgraded.key), upgraded.after);
    EXPECT_EQ(state.treasure.count(item::beautyPill), 5);
    ASSERT_TRUE(state.goods.find(GoodsKey{71}));
    // Key 71 stands in the first row, so it goes to the first piece awarded, id 2, although that
    // row names place 2.
    EXPECT_EQ(state.goods.find(GoodsKey{71})->id, 2);
    EXPECT_EQ(state.goods.find(GoodsKey{72})->id, 3);
    EXPECT_EQ(state.treasure.count(4), 2);
    EXPECT_EQ(state.king.silver, 100);
    EXPECT_EQ(state.cost.gold, 30);
    // Without the flag the gifts are left alone.
    EXPECT_EQ(state.dynamicGift.at(3).count, 1);
}

TEST_F(AwardClaimsTest, WithTheFlagAGiftIsAddedToOrMadeWithItsNameAndDescription) {
    state.dynamicGift[3] = {.count = 1, .name = "舊", .description = "d"};
    SaveRewards claim{.saveFlag = true};
    claim.rewardsList.of(DynamicGift) = {{.type = DynamicGift, .id = 3, .count = 2},
                                         {.type = DynamicGift, .id = 5, .count = 1, .name = "新", .description = "e"}};
    saveRewards(tables, state, claim);
    // The type is qualified because the enumerator DynamicGift hides it in this namespace. The
    // gift already held goes from 1 to 3 and keeps its name and description, although the award
    // brings none.
    EXPECT_EQ(state.dynamicGift.at(3), (palace::DynamicGift{.count = 3, .name = "舊", .description = "d"}));
    EXPECT_EQ(state.dynamicGift.at(5), (palace::DynamicGift{.count = 1, .name = "新", .description = "e"}));
}

TEST_F(AwardClaimsTest, AnOwnedMinisterIsReplacedAndRaisesTheLevelCounter) {
    ownMinister(1);
    SaveRewards claim;
    claim.rewardsList.of(Minister) = {{.type = Minister, .id = 1}};
    auto ministers = getMinister(tables, state, claim.rewardsList.of(Minister));
    ASSERT_TRUE(ministers.text.starts_with("2;1;"));
    claim.ministerOptions = ministers.options;
    // The reference points into the claim, so the claim must stay unchanged until the last check
    // has read it.
    const MinisterDuplicate& owned = claim.ministerOptions.at("1");
    saveRewards(tables, state, claim);
    EXPECT_EQ(state.userMinister.at(owned.key), owned.after);
    // The counter takes the minister's level after the upgrade, not the number of upgrades.
    EXPECT_EQ(state.achieveJudgeValue.at(Counter::MinisterLevel), owned.after.lv);
}

}  // namespace
}  // namespace palace::claims
