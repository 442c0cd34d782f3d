/*
 * Tests how awards change a role and how they are reported, first on a bare role without a server
 * and then through the commands of new and veteran roles. Each grant updates the player and adds a
 * row to the context's awards, which the tests compare as text. One test also stores and reads
 * back a player, and one runs the guide's hooks directly.
 */
#include "realm/game/grants.h"

#include <gmock/gmock.h>

#include "base/install_paths.h"
#include "realm/bare_role.h"
#include "realm/features/features.h"
#include "realm/game/gems.h"
#include "realm/store/stored_player.h"

namespace palace::realm {
namespace {

TEST_F(BareRole, RowsCarryTheNewTotals) {
    // The balances start above zero, so a row that reported only the amount granted could not pass
    // for one with the new total: 100 silver and 50 more must read 150.
    role.player.king = {.stamina = 7, .silver = 100, .diplomacy = 2};
    role.player.cost.gold = 10;
    const std::vector<std::pair<AwardCard, std::string>> cases{
        {{AwardType::Item, 3, 2}, "[1,3,2]"},
        {{AwardType::Goods, 8, 1}, "[4,8,1]"},
        {{AwardType::Gold, 0, 5}, "[5,5,15]"},
        {{AwardType::Silver, 0, 50}, "[6,50,150]"},
        {{.type = AwardType::DynamicGift, .id = 4, .count = 2, .name = "a", .description = "b"}, R"([7,4,2,"a","b"])"},
        {{AwardType::BeautyFragment, 9, 3}, "[8,9,3]"},
        {{AwardType::Stamina, 0, 3}, "[101,3,10]"},
        {{AwardType::Diplomacy, 0, 4}, "[102,4,6]"},
        {{AwardType::KingExperience, 0, 40}, "[104,40,3,4,0,30]"},
    };
    // The cases share one role and run in order. The stamina row leaves 10, and the experience row
    // at the end builds on it: its level-ups bring the stamina to 30.
    for (const auto& [award, row] : cases) {
        grant(context, award);
        EXPECT_EQ(lastRow(), row);
    }
    EXPECT_THROW(grant(context, {AwardType::Minister, 999, 1}), Refusal);
}

// Each level left on the way up gives its stamina. Here each level gives stamina of its own, so that a level left
// cannot be mistaken for one reached.
TEST_F(BareRole, ALevelUpGivesTheStaminaOfEachLevelLeft) {
    // A copy of its own, so that changing the levels does not touch the tables that other tests
    // use.
    Tables stepped = loadTables(defaultTablesDir());
    for (int level = 1; level <= stepped.kingLv.lastId(); ++level) stepped.kingLv.at(level).energyUp = 100 + level;
    Context steppedContext{request, role, world, stepped, calendar, *random, now};
    role.player.king = {.level = 2, .stamina = 5};
    // Experience in the table adds up from the first level, so the difference between two rows is
    // what the climb takes. One point more must remain as progress within level 5.
    const Amount toLevel5 = stepped.kingLv.at(5).experience - stepped.kingLv.at(2).experience;
    grantKingExperience(steppedContext, toLevel5 + 1);
    // Levels 2, 3 and 4 are left behind, so 5 stamina becomes 5 + 102 + 103 + 104 = 314. The 105
    // of level 5 must not be in it.
    EXPECT_EQ(steppedContext.awards.back().dump(), fmt::format("[104,{},5,1,0,{}]", toLevel5 + 1, 5 + 102 + 103 + 104));
}

TEST_F(BareRole, ADuplicateFeedsTheOneWhoIsOwned) {
    const MinisterKey key = grantMinister(context, 2).key;
    EXPECT_EQ(lastRow(), "[3,2,1,1,1,0,0]");
    role.player.userMinister.at(key).breakThroughLv = tables().breakThroughLvMax;

    // The second grant adds no minister. It feeds the one owned and puts four pills in store, the
    // 4 that ends the row.
    EXPECT_FALSE(grantMinister(context, 2).isNew);
    const Minister& fed = role.player.userMinister.at(key);
    EXPECT_GT(fed.lv, 1);
    EXPECT_EQ(lastRow(), fmt::format("[3,2,0,1,{},{},4]", fed.lv, fed.experience));
    EXPECT_EQ(role.player.treasure.count(item::ministerPill), 4);
    EXPECT_EQ(role.player.userMinisterCount(), 1);
}

TEST_F(BareRole, WhatIsGrantedSurvivesStorage) {
    grantMinister(context, 1);
    grantBeauty(context, 2);
    grantGoods(context, 22);
    grantFragments(context, 3, 1);
    grantGift(context, 1, {1, "禮", "包"});
    // This gem carries two additional attributes, so the comparison below also covers a list
    // nested inside a stored entry.
    const GemKey gem = grantGem(context, makeGem(context, 2, 5));
    EXPECT_EQ(role.player.gem.at(gem).additiveAtt.size(), 2U);
    // Goes through text and back and compares the whole player. The grants above fill different
    // collections, so one lost in encoding or decoding makes the two unequal.
    EXPECT_TRUE(decodePlayer(JsonReader::parse(encodePlayer(role.player).dump(), "role")) == role.player);
}

TEST_F(BareRole, AClosingCommandStoresTheGuideAndNeverReopensAChapter) {
    Registry registry;
    addGuide(registry);
    // The second form tries to set chapter 1 back to 0, and the third names no guide at all.
    // Neither may undo what the first has stored.
    for (const char* form : {R"(Guide={"1":1,"2":0})", R"(Guide={"1":0,"3":1})", "cmd=3003"}) {
        request = Request{form};
        registry.commands.at("3003").after.run(context);
    }
    registry.onLogin.run(context);
    // Chapters that were never reported are still listed, as 0.
    EXPECT_EQ(context.reply.dump(), R"({"Guide":{"1":1,"2":0,"3":1,"4":0,"5":0,"6":0,"7":0}})");
}

using NewRoles = RealmTest;

TEST_F(NewRoles, StartWithWhatTheClientReliesOn) {
    const JsonReader snapshot = enterAsNewRole();
    EXPECT_EQ(snapshot["GoodsInfo"].size(), tables().treasure.rows().size());
    // The entry at index 55 has id 56: the client can find goods by id - 1 only while the ids run
    // from 1 without a gap.
    EXPECT_EQ(snapshot["GoodsConfigInfo"].at(55).at(0).integer(), 56);
    EXPECT_EQ(snapshot["CardShoppingData"].size(), 9U);
    EXPECT_EQ(snapshot["ChildrenSeats"].dump(), R"([[0,"",5,0,0]])");
    EXPECT_EQ(snapshot["Guide"].fields().size(), 7U);

    const JsonReader ministers = client.send("3001");
    EXPECT_EQ(ministers["MinisterList"].at(0).at(1).integer(), mainMinisterConfigId);
    // The lineup holds the key that the realm gave the minister, not his id in the tables.
    EXPECT_EQ(ministers["MinisterLineup"].at(0).integer(), ministers["MinisterList"].at(0).at(0).integer());

    const JsonReader harem = client.send("4001");
    const int heroine = harem["BeautyList"].at(0).at(0).integer();
    // The heroine lives in the first palace; the 0 in the second means that nobody does.
    EXPECT_EQ(harem["PalaceList"].dump(), fmt::format("[[1,1,{},3,0],[2,1,0,3,0]]", heroine));
    EXPECT_EQ(harem["BuilderList"].dump(), R"([[1,0,"2026-03-05 08:00:00"]])");

    // A role that owns next to nothing must still get an answer to each of these loads.
    for (const char* load : {"5001", "7001", "7005", "8004", "8006", "9001", "14003", "15001", "17001", "18001",
                             "18003", "20003", "29001"}) {
        EXPECT_TRUE(succeeded(client.send(load))) << load;
    }
}

TEST_F(NewRoles, AVeteranOwnsSomeOfEverything) {
    EXPECT_EQ(enterAsVeteran()["RoleInfo"].integer("KingLv"), 40);
    EXPECT_GE(look("3001")["MinisterList"].size(), 12U);
    // No seat of the lineup is empty, as an empty one would show as 0.
    EXPECT_THAT(look("3001")["MinisterLineup"].integers(), testing::Each(testing::Gt(0)));
    EXPECT_GT(look("29001")["ChildrenList"].size(), 0U);
    for (const char* list : {"EquipmentList", "StrategyList", "DynamicGift", "GemList"}) {
        EXPECT_GT(look("5001")[list].size(), 0U) << list;
    }
}

}  // namespace
}  // namespace palace::realm
