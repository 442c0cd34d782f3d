/*
 * Follows an invitation code between two roles of one host: 27001 shows a role's code, invitee
 * count and awards, 27003 enters another's code and 27002 claims an award. The role that acts is
 * the one in client, so the tests replace client to change sides and must read a code before they
 * do.
 */
#include <gmock/gmock.h>

#include "base/encoding.h"
#include "realm/realm_fixture.h"

namespace palace::realm {
namespace {

class Invitations : public RealmTest {
protected:
    /// Enters a new graduate in place of the role at hand, and returns the other's client.
    TestClient becomeGraduate(std::string_view name) {
        // The copy must come before client is replaced, as it keeps the inviter's login usable.
        // The new client shares only the host and so enters as a role of its own.
        TestClient inviter = client;
        client = TestClient{.host = inviter.host};
        client.enterAs(name);
        return inviter;
    }

    static int stateOf(const JsonReader& invitation, int awardId) {
        for (const JsonReader& row : invitation["AwardList"].elements()) {
            if (row.at(0).integer() == awardId) return row.at(1).integer();
        }
        // An award without a row gives 0, apart from the states the tests expect: 1 before it can
        // be claimed, 2 when it can, 3 once it is claimed.
        return 0;
    }
};

TEST_F(Invitations, AnInviteeCountsOnceForTheCodeHeEnteredAndGainsItsWelcome) {
    enterAsVeteran();
    const JsonReader before = client.send("27001");
    ASSERT_TRUE(succeeded(before));
    const std::string code = before.text("InvitationCode");
    const int invited = before.integer("InvitedNum");
    TestClient inviter = becomeGraduate("新客");

    const Amount gold = roleInfo("Gold");
    EXPECT_TRUE(isRefused("27003", "InvitationCode=" + urlEscape("AB&C=D")));
    // A role's own code is refused.
    EXPECT_TRUE(isRefused("27003", "InvitationCode=" + client.send("27001").text("InvitationCode")));
    const JsonReader entered = client.send("27003", "InvitationCode=" + urlEscape(code));
    ASSERT_TRUE(succeeded(entered));
    // Gold was read before the two refused codes, so the 50 also shows that those paid nothing.
    EXPECT_EQ(roleInfo("Gold"), gold + 50);
    EXPECT_EQ(client.send("27001").integer("IsRelate"), 1);
    EXPECT_TRUE(isRefused("27003", "InvitationCode=" + urlEscape(code)));

    // One entry out of four attempts was accepted, so the count rises by exactly one.
    EXPECT_EQ(inviter.send("27001").integer("InvitedNum"), invited + 1);
}

TEST_F(Invitations, ARewardIsClaimedOnceAndOnlyWhenItsInviteesAreThere) {
    enterAsVeteran();
    const JsonReader invitation = client.send("27001");
    EXPECT_EQ(stateOf(invitation, 5), 1);
    EXPECT_TRUE(isRefused("27002", "AwardID=5"));
    EXPECT_TRUE(isRefused("27002", "AwardID=99"));

    ASSERT_EQ(stateOf(invitation, 4), 2);
    const JsonReader claimed = client.send("27002", "AwardID=4");
    ASSERT_TRUE(succeeded(claimed));
    EXPECT_GT(claimed.amount("Id"), 0);
    EXPECT_EQ(stateOf(client.send("27001"), 4), 3);
    EXPECT_TRUE(isRefused("27002", "AwardID=4"));
}

TEST_F(Invitations, AnEmperorAboveTheLevelEntersNoCode) {
    // The code comes from a real role, so that the refusal below is due to the veteran who enters
    // it.
    client.enterAs("新客");
    const std::string code = client.send("27001").text("InvitationCode");
    client = TestClient{.host = client.host};
    enterAsVeteran();
    EXPECT_TRUE(isRefused("27003", "InvitationCode=" + code));
}

}  // namespace
}  // namespace palace::realm
