/*
 * Follows a mail gift from its place in the tab, through the values that a claim sends, to the
 * change it makes in the player's state. A claim first works out a copy of the gift against the
 * state as it stands, and that same copy feeds both the values sent and the later booking. Most
 * cases go through the fixture's helpers, which put a single card gift in the state, and they
 * differ in whether the card is new, already owned or unknown to the tables.
 */
#include "rules/mail/mail_gifts.h"

#include "rules/small_tables.h"

namespace palace {

// GoogleTest finds this printer by argument-dependent lookup, so it has to stand in the namespace
// of ClaimValue itself; inside the unnamed namespace below it would not be found, and failures
// would not show name=value pairs.
void PrintTo(const ClaimValue& value, std::ostream* out) {
    *out << value.name << '=';
    // The generic lambda is instantiated for each alternative of the variant, so a newly added
    // alternative must be streamable too.
    std::visit([out](const auto& held) { *out << held; }, value.value);
}

namespace {

using enum AwardType;

class MailGiftsTest : public RulesTest {
protected:
    /// The one card gift of the state.
    MailGift& giveCard(const AwardCard& content) {
        // Assigning the whole list drops the gift of an earlier call, so the new one is unclaimed
        // and sits at index 0, where claim() expects it.
        state.gardGift = {{.giftType = 1, .giftId = 7, .content = content}};
        return state.gardGift.front();
    }

    // Gives what would be sent, without booking the gift: the state keeps the unclaimed gift but
    // gains no card.
    std::vector<ClaimValue> valuesOf(const AwardCard& content) {
        const MailGift& gift = giveCard(content);
        return giftClaimValues(tables, gift, copyOfGift(tables, state, content));
    }

    // The key is the identity under which a new card or piece is stored; gifts that need none pass
    // nullopt.
    StoredGift claim(const AwardCard& content, std::optional<std::int64_t> key) {
        giveCard(content);
        // The copy is worked out before the booking, because it depends on what the player owns at
        // that moment.
        const GiftCopy copy = copyOfGift(tables, state, content);
        return storeGiftClaim(tables, state, {GiftList::Card, 0}, copy, key);
    }
};

TEST_F(MailGiftsTest, TheTabListsTheGoldGiftsAndThenTheCards) {
    state.goldGift.resize(4);
    state.gardGift.resize(5);
    EXPECT_EQ(giftCount(state), 9U);
    EXPECT_EQ(giftPlace(state, 3), (GiftPlace{GiftList::Gold, 3}));
    // The index runs on across both lists: with 4 gold gifts, 4 is the first card and 8 the last,
    // so 9 is out of range.
    EXPECT_EQ(giftPlace(state, 4), (GiftPlace{GiftList::Card, 0}));
    EXPECT_EQ(giftPlace(state, 8), (GiftPlace{GiftList::Card, 4}));
    EXPECT_THROW((void)giftPlace(state, 9), std::out_of_range);
}

// The expected lists are compared as vectors, so the order of the values is checked as well as
// their content.
TEST_F(MailGiftsTest, AClaimSendsWhatTheCardIsOrBecomes) {
    using Values = std::vector<ClaimValue>;
    // Gold, items and packs carry no card; an id that the tables lack carries none either.
    EXPECT_EQ(valuesOf({.type = Gold, .count = 50}), (Values{{"ExpPills", 0}}));
    EXPECT_EQ(valuesOf({.type = DynamicGift, .id = 4, .count = 1}), (Values{{"ExpPills", 0}}));
    // The small tables have three beauties, so 99 finds no row and just the pill count is left.
    EXPECT_EQ(valuesOf({.type = Beauty, .id = 99, .count = 1}), (Values{{"ExpPills", 0}}));
    // A new beauty as her row has her; a new minister with his first office, its list and its skill.
    EXPECT_EQ(valuesOf({.type = Beauty, .id = 2, .count = 1}),
              (Values{{"ExpPills", 0}, {"SkillID", 2}, {"Att", 20}, {"Star", 4}, {"Level", 1}, {"Exp", 0}}));
    EXPECT_EQ(valuesOf({.type = Minister, .id = 1, .count = 1}), (Values{{"ExpPills", 0},
                                                                         {"Attack", 100},
                                                                         {"Defend", 50},
                                                                         {"Armies", 1000},
                                                                         {"Level", 1},
                                                                         {"Exp", 0},
                                                                         {"Star", 3},
                                                                         {"Position", std::string{"[1]"}},
                                                                         {"PositionID", 1},
                                                                         {"SkillID", 11}}));
    EXPECT_EQ(valuesOf({.type = Goods, .id = 2, .count = 1}), (Values{{"ExpPills", 0}, {"Star", 4}, {"EquipType", 1}}));
}

TEST_F(MailGiftsTest, AnOwnedCardGoesAsItBecomesWithThisCopy) {
    using Values = std::vector<ClaimValue>;
    // 35 experience takes a three-star minister over the costs of 10 and 20 to level 3, with 5 to spare.
    ownMinister(1);
    // Level 3 is two steps above the first: 100 + 2 × 10.5 = 121, 50 + 2 × 5 = 60 and 1000 + 2 ×
    // 100 = 1200. An owned minister sends no office values, and his skill goes before his star.
    EXPECT_EQ(valuesOf({.type = Minister, .id = 1, .count = 1}), (Values{{"ExpPills", 0},
                                                                         {"Attack", 121},
                                                                         {"Defend", 60},
                                                                         {"Armies", 1200},
                                                                         {"Level", 3},
                                                                         {"Exp", 5},
                                                                         {"SkillID", 11},
                                                                         {"Star", 3}}));
    // A beauty already at the emperor's cap of 4 turns the copy into as many pills as she has stars.
    ownBeauty(1).lv = 4;
    // Three steps of 2.5 on a base of 20 make 27.5. She stays at level 4, and the copy shows up as
    // 3 pills.
    EXPECT_EQ(valuesOf({.type = Beauty, .id = 1, .count = 1}),
              (Values{{"ExpPills", 3}, {"SkillID", 1}, {"Att", 27.5}, {"Star", 3}, {"Level", 4}, {"Exp", 0}}));
}

TEST_F(MailGiftsTest, AConfirmedClaimIsBookedAndTheRowClaimed) {
    state.goldGift = {{.content = {.type = Gold, .count = 50}}};
    state.cost.gold = 10;
    storeGiftClaim(tables, state, {GiftList::Gold, 0}, {}, std::nullopt);
    EXPECT_EQ(state.cost.gold, 60);
    EXPECT_TRUE(state.goldGift.front().claimed);

    claim({.type = Item, .id = 5, .count = 3}, std::nullopt);
    EXPECT_EQ(state.treasure.count(5), 3);

    EXPECT_TRUE(claim({.type = Beauty, .id = 2, .count = 1}, 40).isStored);
    EXPECT_EQ(state.userBeauty.at(BeautyKey{40}).beautyid, 2);
    EXPECT_TRUE(state.gardGift.front().claimed);

    // A pack adds to the one held of its id, or is new with its name and description.
    state.dynamicGift[4] = {.count = 1, .name = "held", .description = "d"};
    claim({.type = DynamicGift, .id = 4, .count = 2, .name = "other"}, std::nullopt);
    claim({.type = DynamicGift, .id = 5, .count = 1, .name = "new", .description = "e"}, std::nullopt);
    // The held pack goes from 1 to 3 and keeps its own name, not the gift's. The struct is
    // qualified because the enumerator DynamicGift hides it here.
    EXPECT_EQ(state.dynamicGift.at(4), (palace::DynamicGift{3, "held", "d"}));
    EXPECT_EQ(state.dynamicGift.at(5), (palace::DynamicGift{1, "new", "e"}));
}

TEST_F(MailGiftsTest, ACopyFeedsTheOwnedCardAndOnlyAMinisterSetsTheLevelCounter) {
    ownBeauty(1).lv = 4;
    state.achieveJudgeValue[Counter::BeautyLevel] = 2;
    claim({.type = Beauty, .id = 1, .count = 1}, std::nullopt);
    EXPECT_EQ(state.userBeauty.size(), 1U);
    EXPECT_EQ(state.treasure.count(item::beautyPill), 3);
    // She is at level 4, yet the counter keeps the 2 set above; the minister's counter further
    // down follows his new level.
    EXPECT_EQ(state.counter(Counter::BeautyLevel), 2);

    ownMinister(1);
    claim({.type = Minister, .id = 1, .count = 1}, std::nullopt);
    EXPECT_EQ(state.userMinister.at(MinisterKey{1}).lv, 3);
    EXPECT_EQ(state.counter(Counter::MinisterLevel), 3);
}

TEST_F(MailGiftsTest, ANewCardOrPieceWithoutAKeyStoresNothingButIsClaimed) {
    for (const AwardType type : {Beauty, Minister, Goods}) {
        // A full copy taken before the claim, since the claim changes the state in place and the
        // cards are compared with it afterwards.
        const PlayerState before = state;
        const StoredGift stored = claim({.type = type, .id = 2, .count = 1}, std::nullopt);
        EXPECT_FALSE(stored.isStored);
        EXPECT_TRUE(state.gardGift.front().claimed);
        EXPECT_EQ(state.userBeauty, before.userBeauty);
        EXPECT_EQ(state.userMinister, before.userMinister);
        EXPECT_EQ(state.goods.ofKind(1).size(), before.goods.ofKind(1).size());
    }
}

TEST_F(MailGiftsTest, APieceIsKeptEvenInAFullBag) {
    // The small tables set goodsMax to 1, so the second and third piece go past it. Distinct keys
    // keep them apart as three pieces.
    for (int key = 1; key <= 3; ++key) claim({.type = Goods, .id = 2, .count = 1}, key);
    EXPECT_EQ(state.goods.ofKind(1).size(), 3U);
}

TEST_F(MailGiftsTest, ACodeLosesEverySpace) {
    EXPECT_EQ(giftCodeAsTyped(" AB C  D "), "ABCD");
    EXPECT_EQ(giftCodeAsTyped("   "), "");
    EXPECT_EQ(giftCodeAsTyped("A&B=C%D"), "A&B=C%D");
}

}  // namespace
}  // namespace palace
