/*
 * Checks requests that the treasury must refuse, and one strengthening that must stop where the
 * silver ends. The first test sends its requests through the client for a stocked role, while the
 * second registers the equipment commands on a bare role and calls one handler directly.
 */
#include <fmt/format.h>

#include "realm/bare_role.h"
#include "realm/features/features.h"

namespace palace::realm {
namespace {

using RealmTreasury = RealmTest;

TEST_F(RealmTreasury, RefusesWhatTheScreensWouldNeverSend) {
    enterAsVeteran();
    const JsonReader store = look("5001");
    // The keys come from the store's own reply, so these requests fail for what they ask and not
    // for naming unknown things. In the list below a sword is named twice, a gem consumes itself
    // and one amber is spent twice.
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

TEST_F(BareRole, OneTapStrengthensAsFarAsAVipsSilverGoes) {
    Registry registry;
    addEquipment(registry);
    const Handler oneTap = registry.commands.at("5018").handler;
    role.player.goods.ofKind(1)[GoodsKey{1}] = {.id = 1};
    // The two levels from 1 to 3 cost 150 together, which leaves 5, too little for another level.
    role.player.king.silver = 155;
    request = Request{"EquipmentID=1&Type=1"};
    EXPECT_THROW(oneTap(context), Refusal);

    // Nothing but the VIP level changes between the refused call and the one that succeeds.
    role.player.cost.VIPlv = 1;
    oneTap(context);
    const JsonReader reply = JsonReader::parse(context.reply.dump(), "reply");
    EXPECT_EQ(reply.integer("Grade"), 3);
    EXPECT_EQ(reply.integer("Silver"), 5);
    EXPECT_EQ(role.player.counter(Counter::GoodsLevelsGained), 2);
    EXPECT_THROW(oneTap(context), Refusal);
}

}  // namespace
}  // namespace palace::realm
