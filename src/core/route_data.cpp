#include "core/route_data.h"

#include "base/json_reader.h"

namespace palace {

namespace {

ServerEntry readServer(const JsonReader& entry) {
    const int openNotice = entry.integerOr("openNotice", -1);
    return {.sid = entry.text("sid"),
            .name = entry.text("name"),
            .state = entry.integer("state"),
            .rankUrl = entry.text("rankUrl"),
            .noticeUrl = entry.textOr("noticeUrl", ""),
            .openNotice = openNotice == 0 || openNotice == 1 ? std::optional{openNotice == 1} : std::nullopt};
}

RouteSwitches readSwitches(const JsonReader& other) {
    return {.ver = other.textOr("ver", ""),
            .userCenterUrl = other.text("userCenterUrl"),
            .openNotice = other.integerOr("openNotice", 0) == 1,
            .openNoticeUrl = other.textOr("openNoticeUrl", ""),
            .apkDownUrl = other.textOr("apkDownUrl", ""),
            .isMycard = other.integerOr("isMycard", 0) == 1,
            .mycardBilling = other.textOr("mycardBilling", ""),
            .mycardIngame = other.textOr("mycardIngame", ""),
            .isopencode = other.integerOr("isopencode", 1) != 0,
            .forum = other.textOr("forum", "")};
}

}  // namespace

RouteData readRouteData(const JsonReader& reply) {
    RouteData route{.url = reply["url"].map(readServer), .other = readSwitches(reply["other"])};
    if (route.url.empty()) reply["url"].fail("there is no server");
    return route;
}

}  // namespace palace
