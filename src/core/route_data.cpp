/*
 * Turns the route service's reply into a `RouteData`: the server list from "url" and the switches
 * from "other". Keys read with an `Or` call have a fallback, while the others have none. Nothing
 * is returned until both parts have been read, so a reply that is refused leaves no half-filled
 * route behind.
 */
#include "core/route_data.h"

#include "base/json_reader.h"

namespace palace {

namespace {

ServerEntry readServer(const JsonReader& entry) {
    // Three outcomes are kept apart: 1 gives true, 0 gives false, and a missing key takes -1,
    // which like any other number, say 2, gives no value.
    const int openNotice = entry.integerOr("openNotice", -1);
    return {.sid = entry.text("sid"),
            .name = entry.text("name"),
            .state = entry.integer("state"),
            .rankUrl = entry.text("rankUrl"),
            .noticeUrl = entry.textOr("noticeUrl", ""),
            .openNotice = openNotice == 0 || openNotice == 1 ? std::optional{openNotice == 1} : std::nullopt};
}

/// Only the number 0 closes the gift codes: a text "0", or no value, leaves them open.
bool readCodesOpen(const JsonReader& other) {
    const auto value = other.find("isopencode");
    return !value || !value->isNumber() || value->number() != 0;
}

/// The forum's address, when the route names one as a text.
std::string readForum(const JsonReader& other) {
    const auto value = other.find("forum");
    return value && value->isText() ? value->text() : std::string{};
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
            .isopencode = readCodesOpen(other),
            .forum = readForum(other)};
}

}  // namespace

RouteData readRouteData(const JsonReader& reply) {
    RouteData route{.url = reply["url"].map(readServer), .other = readSwitches(reply["other"])};
    // Keeps the promise that `url` is never empty, so a reply with an empty list is refused like a
    // malformed one.
    if (route.url.empty()) reply["url"].fail("there is no server");
    return route;
}

}  // namespace palace
