#pragma once

#include <optional>
#include <string>
#include <vector>

namespace palace {

class JsonReader;

/// One game server of the route list.
struct ServerEntry {
    static constexpr int closedState = 4;

    std::string sid;
    std::string name;
    int state = 1;        ///< also the number of its badge
    std::string rankUrl;  ///< where its game commands go
    std::string noticeUrl;
    std::optional<bool> openNotice;  ///< whether the court shows its notice board; it may also say nothing

    [[nodiscard]] bool isClosed() const { return state == closedState; }
};

/// The switches and addresses that the route service hands to every client.
struct RouteSwitches {
    std::string ver;  ///< the accepted versions, joined by "#"
    std::string userCenterUrl;
    bool openNotice = false;
    std::string openNoticeUrl;
    std::string apkDownUrl;
    bool isMycard = false;
    std::string mycardBilling;
    std::string mycardIngame;
    bool isopencode = true;
    std::string forum;
};

struct RouteData {
    std::vector<ServerEntry> url;  ///< never empty
    RouteSwitches other;
};

/// Reads the route service's reply. Throws `JsonError`.
RouteData readRouteData(const JsonReader& reply);

}  // namespace palace
