#pragma once

#include <array>
#include <string>
#include <string_view>

namespace palace::realm {

struct ServerEntry {
    int id = 0;
    std::string_view name;
    std::string_view path;
    int state = 1;  ///< 1 to 3 are open
    bool opensNotice = false;
};

inline constexpr std::array servers{
    ServerEntry{.id = 1, .name = "一區 君臨天下", .path = "/game/1", .state = 2, .opensNotice = true},
    ServerEntry{.id = 2, .name = "二區 鳳儀九天", .path = "/game/2", .state = 1},
};

inline constexpr const char* routePathPattern = R"(/(appRoute/Vrix4Route1|iOSRoute/VrixCNIRoute[12])\.aspx)";
inline constexpr const char* userCentrePath = "/user";
inline constexpr const char* noticePath = "/notice";

/// The two pages of a web payment, which a route may offer on the channel that allows one.
struct WebPaymentPages {
    std::string ingame;   ///< a top-up with a card's serial number
    std::string billing;  ///< the further ways to pay
};

/// The JSON text that lists the servers of the realm at `host`, and accepts tables of `version`. This realm takes no
/// money, so its own route offers no web payment; `webPayment` is for a route that a test plays.
std::string routeReply(std::string_view host, double version, const WebPaymentPages* webPayment = nullptr);

/// The operator's notice, as HTML.
std::string noticePage();

}  // namespace palace::realm
