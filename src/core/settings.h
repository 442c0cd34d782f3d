#pragma once

#include <string>

#include "base/duration.h"
#include "core/legacy/check_settings.h"

namespace palace {

/// The store that a build sells through. The numbers are those of `sdkid`.
enum class Channel { MyCard = 1, GooglePlay = 2, AppStore = 3, GooglePlayWithMyCard = 4 };

/// What a build or a command line fixes for a whole run.
struct Settings {
    Channel sdkid = Channel::AppStore;
    int runCompany = 2;
    int testUrl = 2;            ///< 1 asks the test route host
    std::string routeHost;      ///< scheme, host and port, without a path
    std::string testRouteHost;  ///< likewise
    Millis requestTimeout{0};   ///< the request layer's own time-out; 0 leaves it to the HTTP client
    legacy::CheckSettings localRecordCheck{};
    // Whom a player turns to about a forgotten password; an empty one is shown as not yet set.
    std::string supportQQ;
    std::string supportWeChat;
};

}  // namespace palace
