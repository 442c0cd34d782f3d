#include "realm/wire/request.h"

#include <stdexcept>

#include <gtest/gtest.h>

#include "realm/wire/refusal.h"

namespace palace::realm {
namespace {

TEST(RequestFields, ANumberIsThePlainNumberThatItsTextWrites) {
    // "+" on the wire is a blank, as in any form; "%2B" is the plus sign.
    for (const char* spelling : {"22", "022", "0022", "%2B22", "%2022", "22%20", "+22", "%20%2B022%09"}) {
        const Request request{std::string{"N="} + spelling + "&X=" + spelling + "&L=1;" + spelling + ";%20;"};
        EXPECT_EQ(request.integer("N"), 22) << spelling;
        EXPECT_EQ(request.number("X"), 22) << spelling;
        EXPECT_EQ(request.amounts("L", ';'), (std::vector<Amount>{1, 22})) << spelling;
    }
    EXPECT_EQ(Request{"N=-010"}.integer("N", -10), -10);
    EXPECT_EQ(Request{"N=%2B01.5"}.number("N"), 1.5);

    // A sign, a blank or a second sign inside the number is no number.
    for (const char* spelling : {"%2B-22", "-%2B22", "%2B%2022", "%2B%2B22", "2%202", "%20", "", "0x16", "22a"}) {
        EXPECT_THROW(static_cast<void>(Request{std::string{"N="} + spelling}.integer("N", -100)), Refusal) << spelling;
    }
}

TEST(RequestFields, AFieldIsReadOneWayOnly) {
    const Request request{"GoodsType=022&Name=5"};
    EXPECT_EQ(request.integer("GoodsType", -10), 22);
    EXPECT_EQ(request.integer("GoodsType", -10), 22);
    EXPECT_THROW(static_cast<void>(request.text("GoodsType")), std::logic_error);
    EXPECT_THROW(static_cast<void>(request.number("GoodsType")), std::logic_error);
    EXPECT_EQ(request.text("Name"), "5");
    EXPECT_THROW(static_cast<void>(request.amount("Name")), std::logic_error);
}

}  // namespace
}  // namespace palace::realm
