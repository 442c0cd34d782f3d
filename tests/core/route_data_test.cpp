#include "core/route_data.h"

#include <gtest/gtest.h>

#include "base/json_reader.h"

namespace palace {
namespace {

RouteSwitches switchesOf(std::string_view other) {
    const std::string reply = R"({"url":[{"sid":"1","name":"a","state":1,"rankUrl":"http://x/"}],"other":{)" +
                              std::string{R"("userCenterUrl":"http://u/")"} + std::string{other} + "}}";
    return readRouteData(JsonReader::parse(reply, "route")).other;
}

TEST(RouteDataTest, OnlyTheNumberZeroClosesTheGiftCodes) {
    EXPECT_FALSE(switchesOf(R"(,"isopencode":0)").isopencode);
    EXPECT_TRUE(switchesOf(R"(,"isopencode":"0")").isopencode);
    EXPECT_TRUE(switchesOf(R"(,"isopencode":1)").isopencode);
    EXPECT_TRUE(switchesOf("").isopencode);
}

TEST(RouteDataTest, TheForumIsATextOrNone) {
    EXPECT_EQ(switchesOf(R"(,"forum":"https://forum.example/")").forum, "https://forum.example/");
    EXPECT_EQ(switchesOf(R"(,"forum":7)").forum, "");
    EXPECT_EQ(switchesOf("").forum, "");
}

}  // namespace
}  // namespace palace
