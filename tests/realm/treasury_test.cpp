#include <fmt/format.h>

#include "realm/realm_fixture.h"

namespace palace::realm {
namespace {

using RealmTreasury = RealmTest;

TEST_F(RealmTreasury, RefusesWhatTheScreensWouldNeverSend) {
    enterAsVeteran();
    const JsonReader store = look("5001");
    const Amount bronzeSword = store["EquipmentList"].at(1).at(0).amount();
    const Amount gem = store["GemList"].at(0).at(0).amount();
    const Amount higherGem = store["GemList"].at(1).at(0).amount();
    const Amount amber = store["GemList"].at(6).at(0).amount();

    const std::vector<std::pair<std::string, std::string>> requests{
        {"5013", fmt::format("EquipList={0},{0},&Silver=400", bronzeSword)},
        {"5013", "EquipList=sword,&Silver=400"},
        {"5015", fmt::format("EquipmentID={}", bronzeSword)},
        {"5016", fmt::format("EquipmentID={}", bronzeSword)},
        {"20004", "GoodsType=5&GoodsNum=100"},
        {"20004", "GoodsType=1&GoodsNum=1"},
        {"5006", "GoodsType=28&GoodsNum=20&ConfigID=1"},
        {"5012", R"(Material=[{"Id":11,"Value":1}]&ConfigID=12)"},
        {"5014", "GiftID=77"},
        {"5010", fmt::format("GemID={0}&ConsumeID={0}", gem)},
        {"5010", fmt::format("GemID={}&ConsumeID={}", gem, higherGem)},
        {"5011", fmt::format("GemID={0}&Consume=[{1},{1}]", gem, amber)},
    };
    for (const auto& [cmd, fields] : requests) EXPECT_TRUE(isRefused(cmd, fields)) << cmd << " " << fields;
}

}  // namespace
}  // namespace palace::realm
