/*
 * Covers the mails and gifts that wait for a new role: 19003 lists the mails, 13002 claims a gift
 * and 13003 redeems a gift code. The login reply and look carry the marks HasEmail and HasPresent,
 * which the tests read before and after to see what a command used up.
 */
#include "base/encoding.h"
#include "realm/realm_fixture.h"

namespace palace::realm {
namespace {

class Mail : public RealmTest {};

/// The claim of the new reign's first minister gift, with what the tables make of him.
std::string newMinisterClaim(std::string_view level = "1") {
    // Only the level varies, so a claim for level 2 is wrong in that one value. Position is
    // escaped for its brackets.
    return "Type=2&GiftType=1&GiftID=5&ExpPills=0&Attack=530&Defend=297&Armies=1529&Level=" + std::string{level} +
           "&Exp=0&Star=4&Position=" + urlEscape("[41]") + "&PositionID=41&SkillID=41";
}

TEST_F(Mail, TheMailsAreUnreadUntilListedAndTheWaitingGiftsAreCounted) {
    const JsonReader login = enterAsNewRole();
    EXPECT_EQ(login.integer("HasEmail"), 1);
    EXPECT_EQ(login.integer("HasPresent"), 8);
    const JsonReader mails = client.send("19003");
    ASSERT_TRUE(succeeded(mails));
    EXPECT_EQ(mails["Email"].size(), 7U);
    EXPECT_EQ(mails["Email"].at(0).at(1).text(), "2026-03-05 08:00:00");
    // Listing the mails is what clears the mark.
    EXPECT_EQ(look().integer("HasEmail"), 0);
}

TEST_F(Mail, AClaimCarriesWhatTheTablesMakeOfTheCardAndIsTakenOnce) {
    enterAsNewRole();
    // These three refusals leave the gift waiting: the right claim still succeeds, and HasPresent
    // falls only from 8 to 7.
    EXPECT_TRUE(isRefused("13002", newMinisterClaim("2")));
    EXPECT_TRUE(isRefused("13002", "Type=1&GiftType=1&GiftID=5&ExpPills=0"));
    EXPECT_TRUE(isRefused("13002", "Type=2&GiftType=2&GiftID=5&ExpPills=0"));

    const JsonReader claimed = client.send("13002", newMinisterClaim());
    ASSERT_TRUE(succeeded(claimed));
    EXPECT_GT(claimed["ID"].at(0).amount(), 0);
    EXPECT_TRUE(isRefused("13002", newMinisterClaim()));
    EXPECT_EQ(look().integer("HasPresent"), 7);

    // The same minister again feeds the one now owned, and names no new key.
    const JsonReader copy =
        client.send("13002",
                    "Type=2&GiftType=1&GiftID=6&ExpPills=0&Attack=795&Defend=445.5&Armies=2293.5&Level=11"
                    "&Exp=495&SkillID=41&Star=4");
    // The attributes sent are one and a half times those of the first claim: 530 becomes 795, 297
    // becomes 445.5 and 1529 becomes 2293.5, with the halves kept.
    ASSERT_TRUE(succeeded(copy));
    EXPECT_EQ(copy["ID"].size(), 0U);

    const Amount gold = roleInfo("Gold");
    ASSERT_TRUE(succeeded(client.send("13002", "Type=1&GiftType=1&GiftID=1&ExpPills=0")));
    EXPECT_EQ(roleInfo("Gold"), gold + 50);
}

TEST_F(Mail, AGiftCodeIsTakenOnceARoleAndAnUnknownOneIsRefused) {
    enterAsNewRole();
    EXPECT_TRUE(isRefused("13003", "ActivationCode=NOSUCH"));
    // The code itself holds "&", "=" and "%", which would break up the form if sent unescaped.
    const std::string code = "ActivationCode=" + urlEscape("A&B=C%D");
    const JsonReader redeemed = client.send("13003", code);
    ASSERT_TRUE(succeeded(redeemed));
    ASSERT_EQ(redeemed["DynamicGift"].size(), 1U);
    EXPECT_EQ(redeemed["DynamicGift"].at(0).at(0).integer(), 16);
    EXPECT_TRUE(isRefused("13003", code));

    // A second role on the same host can still redeem the code, so its use is counted by role and
    // not for the whole realm.
    client = TestClient{.host = client.host};
    client.enterAs("另一君");
    EXPECT_TRUE(succeeded(client.send("13003", code)));
}

}  // namespace
}  // namespace palace::realm
