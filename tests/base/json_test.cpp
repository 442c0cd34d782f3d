/*
 * Checks how replies are read and written as JSON. A reader keeps the path by which it was
 * reached, so an error can name the exact place; loose but usable forms are accepted, and damaged
 * documents throw JsonError at the parse.
 */
#include "base/json.h"

#include <gmock/gmock.h>

#include "base/json_reader.h"

namespace palace {
namespace {

using testing::StrEq;
using testing::ThrowsMessage;

TEST(JsonReader, ErrorsNameThePlaceAtFault) {
    const auto reply = JsonReader::parse(R"({"Role":{"Rows":[[1,"x",null,1e300]]}})", "reply");
    const auto row = reply["Role"]["Rows"].at(0);
    // The reads are wrapped in callables because the matcher must run each one itself to catch
    // what it throws.
    const std::pair<std::function<void()>, const char*> cases[] = {
        {[&] { (void)reply["Gold"]; }, "reply: \"Gold\" is missing"},
        {[&] { (void)row.at(1).integer(); }, "reply: Role.Rows[0][1]: expected a number"},
        {[&] { (void)row.at(2).integer(); }, "reply: Role.Rows[0][2]: expected a number"},
        {[&] { (void)row.at(3).amount(); }, "reply: Role.Rows[0][3]: the number is out of range"},
        {[&] { (void)row.at(3).number(); }, "reply: Role.Rows[0][3]: the number is out of range"},
        {[&] { (void)row.at(4); }, "reply: Role.Rows[0]: expected at least 5 elements"},
        {[&] { (void)reply["Role"].elements(); }, "reply: Role: expected a list"},
    };
    for (const auto& [read, message] : cases) EXPECT_THAT(read, ThrowsMessage<JsonError>(StrEq(message)));
}

TEST(JsonReader, TakesTheLooseFormsThatServersWrite) {
    const auto reply = JsonReader::parse(
        R"({"Id":"52","Name":7,"None":null,"List":{},"Record":[],"Silver":999999.9,"Owed":-1.5,"Share":"2.75"})",
        "reply");
    EXPECT_EQ(reply.integer("Id"), 52);
    // Whole figures go down, not toward zero: 999999.9 gives 999999, while -1.5 gives -2.
    EXPECT_EQ(reply.amount("Silver"), 999'999) << "a whole figure is rounded down";
    EXPECT_EQ(reply.integer("Owed"), -2);
    EXPECT_EQ(reply.integer("Share"), 2);
    EXPECT_EQ(reply.number("Silver"), 999'999.9);
    EXPECT_EQ(reply.text("Name"), "7");
    EXPECT_EQ(reply.integerOr("None", 3), 3);
    // An empty record passes for an empty list, and the other way round.
    EXPECT_TRUE(reply["List"].elements().empty());
    EXPECT_FALSE(reply["Record"].has("key"));
}

TEST(JsonReader, RejectsDamagedDocuments) {
    // Nesting this deep must end in a JsonError, not in an exhausted stack.
    const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
    for (const std::string& text : {std::string{}, std::string{"{\"a\":"}, std::string{"\"\xFF\""}, deep}) {
        EXPECT_THROW(JsonReader::parse(text, "reply"), JsonError);
    }
}

TEST(Json, WritesNumbersWithAtMostFourteenDigits) {
    // 0.1 + 0.2 is 0.30000000000000004 as a double, and comes out as 0.3 at fourteen digits.
    EXPECT_EQ(Json::list({3.0, 0.1 + 0.2, 1.0 / 3, true, "宮"}).dump(), R"([3,0.3,0.33333333333333,true,"宮"])");
}

}  // namespace
}  // namespace palace
