/*
 * Checks the campaign board, which counts the roles of a server at each chapter (7005) and names
 * those who got past a chapter (7006). The test moves one role on by a chapter, then deletes the
 * stored board and expects a restarted realm to work out the same one from its roles.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "realm/realm_fixture.h"
#include "realm/store/database.h"

namespace palace::realm {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class CampaignBoard : public RealmTest {
protected:
    // Index 0 stands for chapter 1, so two veterans at chapter 3 show up as a 2 at index 2.
    std::vector<int> counts() { return client.send("7005")["FightPlanCount"].integers(); }
    std::vector<std::string> conquerors(int chapter) {
        return client.send("7006", fmt::format("Script={}", chapter))["RoleNameList"].map(
            [](const JsonReader& name) { return name.text(); });
    }
};

TEST_F(CampaignBoard, CountsEachRoleAtItsChapterAndNamesTheFirstPastEach) {
    start = RoleStart::Veteran;  // at chapter 3
    TestClient first{.host = client.host};
    TestClient second{.host = client.host};
    first.enterAs("先鋒");
    second.enterAs("後援");
    start = RoleStart::Graduate;
    enterAsNewRole();
    // He enters on another server with the same start as the graduate. Were he counted here, the
    // first figure would be 2.
    TestClient stranger{.host = client.host, .serverPath = "/game/2"};
    stranger.enterAs("遠邦");

    EXPECT_THAT(counts(), ElementsAre(1, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0));
    EXPECT_THAT(conquerors(1), ElementsAre("先鋒", "後援"));
    EXPECT_THAT(conquerors(3), IsEmpty());

    // Winning all seven sections moves the second role from chapter 3 to 4.
    for (int section = 1; section <= 7; ++section) {
        ASSERT_TRUE(
            succeeded(second.send("7007", fmt::format("FightType=1&Script=3&Section={}&AddObject=[]", section))));
    }
    EXPECT_THAT(counts(), ElementsAre(1, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0));
    EXPECT_THAT(conquerors(3), ElementsAre("後援"));

    // A server from before the board has it laid out once from its roles.
    realm.reset();
    {
        // The realm is closed before this connection opens, and the block closes the connection
        // before the realm opens again.
        Database database{folder};
        Transaction store{database};
        store.run("UPDATE server SET data = json_remove(data, '$.campaignBoard')");
        store.commit();
    }
    open();
    EXPECT_THAT(counts(), ElementsAre(1, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0));
    EXPECT_THAT(conquerors(2), ElementsAre("先鋒", "後援"));
    EXPECT_THAT(conquerors(3), ElementsAre("後援"));
}

}  // namespace
}  // namespace palace::realm
