#include "core/save_award.h"

#include "core/damage.h"
#include "core/game_fixture.h"
#include "rules/acquisition.h"

namespace palace {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class SaveAward : public GameFixture {
protected:
    std::vector<AwardCard> grant(std::string_view rows) {
        return saveAwardData(game, readAwardData(game, JsonReader::parse(rows, "GameObject")));
    }

    PlayerState& data = game.rt.data;
};

TEST_F(SaveAward, TotalsReplaceAndCountsAdd) {
    data.cost.gold = 999;
    const auto cards = grant(R"([[1,3,2], [1,3,5], [5,10,310], [6,500,5000000000], [103,1,1], [101,5,60], [102,1,9],
                                 [8,5,2], [8,5,1], [7,900,1,"禮包","開服禮"], [7,900,2,"別名","別述"]])");

    ASSERT_EQ(cards.size(), 10);
    EXPECT_EQ(cards[1], (AwardCard{AwardType::Item, 3, 5}));
    EXPECT_EQ(cards[2], (AwardCard{AwardType::Gold, 0, 10}));
    EXPECT_EQ(data.treasure.count(3), 7);
    EXPECT_EQ(data.cost.gold, 310);
    EXPECT_EQ(data.king, (King{.stamina = 60, .silver = 5'000'000'000, .diplomacy = 9}));
    EXPECT_THAT(data.bFragment, ElementsAre(BeautyFragment{5, 3}));
    EXPECT_EQ(data.dynamicGift.at(900), (DynamicGift{3, "禮包", "開服禮"}));
    EXPECT_THAT(readAwardData(game, std::nullopt), IsEmpty());
}

TEST_F(SaveAward, NewThingsAreStoredUnderTheServersKeys) {
    const auto cards = grant(R"([[2,2,1,41,1,0,0], [3,17,1,52,1,0,0], [4,1,61],
                                 [9,[71,3,2,"紅玉",12,4,[[1,50]],[],null,1]]])");

    EXPECT_EQ(data.userBeauty.at(BeautyKey{41}).beautyid, 2);
    EXPECT_EQ(data.userMinister.at(MinisterKey{52}).id, 17);
    EXPECT_EQ(data.counter(Counter::Ministers), 1);
    EXPECT_NE(data.goods.find(GoodsKey{61}), nullptr);
    EXPECT_EQ(data.gem.at(GemKey{71}), (Gem{3, 2, "紅玉", 12, 4, {{1, 50}}, {}, std::nullopt, 1}));
    EXPECT_EQ(cards.back(), (AwardCard{AwardType::Gem, 12, 1, 4, "紅玉"}));
}

TEST_F(SaveAward, ADuplicateBreaksThroughFromFourStarsUpToTheLimit) {
    const int limit = game.gSetting.breakThroughLvMax;
    const Minister& minister =
        data.userMinister[MinisterKey{52}] = {.id = 17, .starLevel = 4, .breakThroughLv = limit - 1};
    const Beauty& beauty = data.userBeauty[BeautyKey{41}] = {.beautyid = 2, .starLevel = 3};

    grant("[[3,17,0,52,8,40,2], [3,17,0,52,9,15,3], [2,2,0,41,6,70,4]]");

    EXPECT_EQ(std::tuple(minister.lv, minister.experience, minister.breakThroughLv), std::tuple(9, 15, limit));
    EXPECT_EQ(std::tuple(beauty.lv, beauty.experience, beauty.breakThroughLv), std::tuple(6, 70, 0));
    EXPECT_EQ(data.treasure.count(item::ministerPill), 5);
    EXPECT_EQ(data.treasure.count(item::beautyPill), 4);
}

TEST_F(SaveAward, KingExperienceTellsOfALevelUp) {
    EXPECT_FALSE(grant("[[104,30,1,30,0,44]]").at(0).kingLevelledUp);
    EXPECT_TRUE(grant("[[104,30,2,5,0,64]]").at(0).kingLevelledUp);
    EXPECT_EQ(data.king, (King{.level = 2, .stamina = 64, .experience = 5}));
}

TEST_F(SaveAward, EquipmentForAFullBagIsStoredAboveItsCapacity) {
    const int kind = game.gSetting.goods.at(1).typeId;
    const int capacity = game.gSetting.goodsMax + game.gSetting.VIPmax.at(0).equip;
    auto& bag = data.goods.ofKind(kind);
    for (int key = 1; key <= capacity; ++key) bag[GoodsKey{key}] = {.id = 1};

    EXPECT_THAT(grant("[[4,1,9001]]"), ElementsAre(AwardCard{AwardType::Goods, 1, 1}));
    EXPECT_NE(data.goods.find(GoodsKey{9001}), nullptr);
    EXPECT_EQ(std::ssize(bag), capacity + 1);
    EXPECT_TRUE(isBagFull(game.gSetting, data, kind)) << "the checks before sending still hold";
}

TEST_F(SaveAward, ABadRowIsSkippedWholeAndItsNeighboursAreApplied) {
    PlayerState neighboursOnly;
    neighboursOnly.treasure.add(item::levyToken, 2);

    testing::internal::CaptureStderr();
    for (const char* sound :
         {"[1,4,2]", "[2,2,1,41,1,0,0]", "[3,17,0,52,8,40,2]", "[4,1,61]", "[5,10,310]", "[101,5,60]",
          R"([7,900,1,"a","b"])", "[8,5,2]", R"([9,[71,3,2,"a",12,4,[[1,50]],[],0,1]])", "[104,30,2,5,0,64]"}) {
        for (const std::string& damaged : damagedCopies(sound)) {
            data = {};
            try {
                const auto cards = grant("[[1,3,1]," + damaged + ",[1,3,1]]");
                EXPECT_TRUE(cards.size() == 3 || (cards.size() == 2 && data == neighboursOnly)) << damaged;
            } catch (const JsonError&) {
                EXPECT_THROW(JsonReader::parse(damaged, "row"), JsonError) << "only text that is no JSON may throw";
            }
        }
    }
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("the tables have no such row"));
}

}  // namespace
}  // namespace palace
