#include <fmt/format.h>

#include "base/encoding.h"
#include "realm/realm_fixture.h"
#include "rules/ids.h"

namespace palace::realm {
namespace {

using RealmHarbour = RealmTest;

// Sea 6 takes two hours, and one speed-up flag an hour of them, however the client writes the flag's id: the payment
// and what it buys come from the one reading.
TEST_F(RealmHarbour, OneFlagTakesAnHourOffAVoyageHoweverItsIdIsWritten) {
    constexpr Seconds hour = 60 * minute;
    constexpr Seconds slack = 2;  // the client's clock may run ahead
    int role = 0;
    for (const std::string goodsType : {"22", "022", "+22", " 22", "22 "}) {
        SCOPED_TRACE("GoodsType \"" + goodsType + "\"");
        start = RoleStart::Veteran;
        client.enterAs(fmt::format("航海{}", ++role));
        const Amount flags = itemCount(item::voyageSpeedUp);
        const Seconds sailed = now;
        ASSERT_TRUE(succeeded(client.send("9010", "DockID=1&SeaArea=6&CostDiplomacy=4")));

        ASSERT_TRUE(succeeded(client.send("9005", "DockID=1&GoodsType=" + urlEscape(goodsType) + "&GoodsNum=1")));
        EXPECT_EQ(itemCount(item::voyageSpeedUp), flags - 1);
        EXPECT_EQ(look("9001")["DockList"].at(0).at(0).text(), Calendar::fixed().toText(sailed - hour));
        EXPECT_TRUE(isRefused("9009", "PortID=1"));
        now += hour - slack - 1;
        EXPECT_TRUE(isRefused("9009", "PortID=1"));
        now += 1;
        EXPECT_TRUE(succeeded(client.send("9009", "PortID=1")));
    }
}

}  // namespace
}  // namespace palace::realm
