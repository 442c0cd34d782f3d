/*
 * Drives store purchases from the store's report to the server's answer and checks where the
 * receipt stands at each step. A reported purchase is put in the user file, sent to the server as
 * request 12101 or, for Google Play, 12301, and cleared once it is settled or finally refused.
 * Each test scripts the server's next reply, reports a purchase through the fixture, and then
 * reads the user file, the store's unfinished list and the screen. Replies have to be scripted
 * before the step that sends the request.
 */
#include "screens/recharge/store_purchase.h"

#include <gtest/gtest.h>

#include "core/game.h"
#include "playtest/session.h"

// The store purchase under both stores, played on the real wire with a store that the test drives.
namespace palace::recharge {
namespace {

using State = StoreTransaction::State;

class StorePurchaseTest : public testing::Test {
protected:
    StorePurchaseTest() { session.store().setAccess(playtest::ScriptedStore::Access::Open); }

    void logIn() {
        session.run("login graduate");
        session.run("tap image juanClose.png");
        session.wait(500ms);
    }

    // The report takes the arguments by reference, so it has to run before this method returns;
    // the zero wait gives the stage its turn for that.
    void purchase(std::string receipt, std::string signature = "") {
        session.platform().stage().dispatch(
            [&] { session.store().report({.state = State::Purchased, .receipt = receipt, .signature = signature}); });
        session.wait(0ms);
    }

    const UserRecord& user() { return session.game().gConfigUser.data; }
    bool offersRetry() { return !session.find("image", "recharge/button/check.png").empty(); }
    void closeRetry() {
        session.run("tap image nextcheck");
        session.wait(200ms);
    }

    playtest::Session session;
};

// Package numbers run against the product numbers: 1 is ostar5 and 5 is ostar1. Numbers outside 1
// to 5 give an empty product.
TEST_F(StorePurchaseTest, PackagesAreProductsFromTheDearest) {
    EXPECT_EQ(productOf(1), "ostar5");
    EXPECT_EQ(productOf(5), "ostar1");
    EXPECT_EQ(productOf(0), "");
    EXPECT_EQ(productOf(6), "");

    logIn();
    // Package 6 has no product, so the buy ends in a message and the store is never asked.
    session.game().InAppPurchase->buyThis_closure(6, session.platform().stage().sceneLayer());
    session.run("expect text 無法連線商店");
    EXPECT_TRUE(session.store().purchases().empty());
}

TEST_F(StorePurchaseTest, APurchaseBeforeTheLoginWaitsInTheUserFile) {
    logIn();
    session.relaunch();
    // The session has been relaunched and not logged in, so the receipt can only be kept. It is
    // stored without its space, and the store's transaction is finished as soon as the file holds
    // it.
    purchase("early receipt");
    EXPECT_EQ(user().receipt, "earlyreceipt");
    EXPECT_TRUE(session.store().unfinished().empty());

    session.include("tests/journeys/steps/log_in_again.play");
    // Logging in does not send the kept receipt; the check on the recharge screen does.
    session.run("expect no request 12101");
    session.run(R"(answer 12101 {"Stat":1,"AddGold":60,"Gold":70,"Money":3,"BuyGold":60})");
    session.run("enter recharge.check");
    session.run("expect request 12101 ThirdID=earlyreceipt");
    // A settled receipt empties the slot and leaves the count of checks at 0. The gold held
    // becomes the reply's Gold, 70, and the bought gold counter 60.
    EXPECT_EQ(user().receipt, "");
    EXPECT_EQ(user().checkingTimes, 0);
    EXPECT_EQ(session.game().rt.data.cost.gold, 70);
    EXPECT_EQ(session.game().rt.data.counter(Counter::GoldBought), 60);
}

TEST_F(StorePurchaseTest, ALostLoginKeepsTheReceiptAndLeavesNoOverlay) {
    logIn();
    // The login is lost on the check itself. The receipt must outlive that, or a paid purchase
    // would have nothing left to be confirmed with.
    session.run("expire 12101");
    purchase("kept");
    session.run("until text 請重新登錄!");
    EXPECT_EQ(user().receipt, "kept");
    EXPECT_FALSE(offersRetry());
    session.run("expect no text 正在驗證");
}

// The slot holds one receipt. A second purchase stays with the store until the first has its answer.
TEST_F(StorePurchaseTest, APurchaseThatComesWhileAnotherWaitsIsConfirmedAfterIt) {
    logIn();
    // A dropped request leaves the receipt unsettled and brings up the retry dialog, which is
    // closed here without a retry.
    session.run("drop 12101");
    purchase("first");
    closeRetry();

    session.run("drop 12101");
    purchase("second");
    // The second purchase sets off a check, but of the receipt already in the slot. The second
    // stays unfinished in the store, which is what lets it come back after a relaunch.
    session.run("expect request 12101 ThirdID=first");
    closeRetry();
    EXPECT_EQ(user().receipt, "first");
    ASSERT_EQ(session.store().unfinished().size(), 1);

    // The store brings it again at the next start, and it is still held back.
    session.relaunch();
    EXPECT_EQ(user().receipt, "first");
    ASSERT_EQ(session.store().unfinished().size(), 1);

    session.include("tests/journeys/steps/log_in_again.play");
    // One good answer is scripted, and it settles the first receipt. That frees the slot, so the
    // second is taken from the store, finished there and sent in turn.
    session.run(R"(answer 12101 {"Stat":1,"AddGold":60,"Gold":70,"Money":3,"BuyGold":60})");
    session.run("enter recharge.check");
    session.wait(100ms);
    session.run("expect request 12101 ThirdID=second");
    EXPECT_TRUE(session.store().unfinished().empty());
    EXPECT_EQ(session.game().rt.data.cost.gold, 70);
    // The realm refuses the second for good, as it refuses any receipt.
    EXPECT_EQ(user().receipt, "");
}

// A retry dialog stays until it is answered, and meanwhile the recharge screen's own check may settle its receipt.
TEST_F(StorePurchaseTest, ARetryWhoseReceiptWasSettledMeanwhileSendsNothing) {
    logIn();
    session.run("drop 12101");
    purchase("first");
    ASSERT_TRUE(offersRetry());
    session.run(R"(answer 12101 {"Stat":1,"AddGold":60,"Gold":70,"Money":3,"BuyGold":60})");
    session.run("enter recharge.check");
    session.run("tap image queding2");
    session.wait(2500ms);
    EXPECT_EQ(user().receipt, "");

    // Forgetting the requests made so far leaves the last check to see only what the retry button
    // sends.
    session.run("forget");
    session.run("tap image recharge/button/check.png");
    session.wait(200ms);
    session.run("expect no request 12101");
    session.run("expect no text 正在驗證");
    EXPECT_FALSE(offersRetry());
    EXPECT_EQ(session.game().rt.data.cost.gold, 70);
}

TEST_F(StorePurchaseTest, GooglePlaySendsTheSignatureAndDropsTheReceiptOnEachFinalRefusal) {
    // The MyCard channel has no store module, so nothing is loaded for it.
    EXPECT_FALSE(loadStorePurchase(session.game(), Channel::MyCard));
    logIn();
    // The login scene of this build's channel, with the module of another.
    Game& game = session.game();
    game.InAppPurchase = loadStorePurchase(game, Channel::GooglePlayWithMyCard);
    game.InAppPurchase->storeInit();
    session.run("enter recharge.buy");
    session.run("expect purchase ostar5");

    struct Case {
        int stat;
        bool isFinal;
    };
    // The final refusals, -3, 2 and -2, clear receipt and signature and offer no retry. 0 and -4
    // keep both and offer one, since a later check may still succeed.
    for (const Case& refusal : {Case{-3, true}, Case{2, true}, Case{-2, true}, Case{0, false}, Case{-4, false}}) {
        SCOPED_TRACE(refusal.stat);
        session.run(fmt::format(R"(answer 12301 {{"Stat":{},"Message":"憑證有誤"}})", refusal.stat));
        // Only the space is taken out of the receipt. The plus, slash and equals signs have to
        // reach the server as they are, in the receipt and in the signature.
        purchase("r+1 /=", "s/g+=");
        session.run("expect request 12301 ThirdID=r+1/= Signature=s/g+=");
        session.run("expect text 憑證有誤");
        EXPECT_EQ(user().receipt, refusal.isFinal ? "" : "r+1/=");
        EXPECT_EQ(user().signature, refusal.isFinal ? "" : "s/g+=");
        EXPECT_EQ(offersRetry(), !refusal.isFinal);
        session.wait(1500ms);
        if (offersRetry()) closeRetry();
        // A refusal that is not final leaves its receipt in the only slot, where it would hold
        // back the next case's purchase.
        session.game().gConfigUser.data.receipt.clear();
    }

    // A refund carries no receipt: it is told to the player and finished with the store.
    session.platform().stage().dispatch([&] { session.store().report({.state = State::Refunded}); });
    session.run("expect text A previously purchased product was refunded by the store.");
    session.run("tap text OK");
    EXPECT_TRUE(session.store().unfinished().empty());
}

}  // namespace
}  // namespace palace::recharge
