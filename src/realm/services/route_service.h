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

/// The JSON text that lists the servers of the realm at `host`, and accepts tables of `version`.
std::string routeReply(std::string_view host, double version);

/// The operator's notice, as HTML.
std::string noticePage();

}  // namespace palace::realm
