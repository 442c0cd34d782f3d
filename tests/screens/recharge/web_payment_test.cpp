/*
 * Checks, for each web payment mode, which page addresses count as a payment that went through.
 */
#include "screens/recharge/web_payment.h"

#include <gtest/gtest.h>

namespace palace::recharge {
namespace {

TEST(WebPayment, OnlyEachWaysOwnPagesSayThatAPaymentWentThrough) {
    using enum WebPayMode;
    // The query decides only for AppInGameResult.aspx: code=1 is paid and code=0 is not, while
    // RechargeSync.aspx counts with code=0 or with no query. A page that counts in one mode does
    // not count in the other.
    const struct {
        WebPayMode mode;
        std::string_view url;
        bool isPaid;
    } cases[] = {
        {Ingame, "https://pay/RechargeSync.aspx", true},
        {Ingame, "https://pay/RechargeSync.aspx?code=0", true},
        {Ingame, "https://pay/AppInGameResult.aspx?code=1", true},
        {Ingame, "https://pay/AppInGameResult.aspx?code=0", false},
        {Ingame, "https://pay/Other.aspx?code=1", false},
        {Ingame, "https://pay/PaySuccess.aspx", false},
        {Billing, "https://pay/PaySuccess.aspx?id=3", true},
        {Billing, "https://pay/RechargeSync.aspx", false},
        {Billing, "https://pay/AppInGameResult.aspx?code=1", false},
    };
    for (const auto& [mode, url, isPaid] : cases) EXPECT_EQ(isPaidAddress(mode, url), isPaid) << url;
}

}  // namespace
}  // namespace palace::recharge
