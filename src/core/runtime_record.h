#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "base/duration.h"
#include "base/type_map.h"
#include "core/route_data.h"
#include "core/settings.h"
#include "rules/state/player_state.h"

namespace palace {

/// Everything that one login knows. A restart throws it away whole.
struct RuntimeRecord {
    explicit RuntimeRecord(const Settings& settings);

    // The build
    Channel sdkid;
    std::string companyChannel;
    int runCompany;
    int testUrl;

    // Time
    Seconds netTotalSeconds = 0;    ///< the server's second at running time 0
    Seconds loginTime_seconds = 0;  ///< the server's second at the login
    Seconds suspendTime1 = 0;       ///< the server's second at the last suspension
    Seconds difftimeCount = 0;      ///< spent suspended since the record was built

    // The servers
    std::optional<RouteData> routeData;
    int routeId = 0;  ///< the chosen server's position in the route list, from 1
    std::string sessionID;

    // The role
    std::string otherid;  ///< the account name
    std::string RoleID;   ///< empty until a role has logged in
    std::string RoleName;
    PlayerState data;

    // What screens leave for each other
    bool iscooguo = false;  ///< the player is away paying, so a resume must not start over
    int noticeStatus = 1;   ///< 2 once the court has shown the notice board
    int listRows = 6;
    int harborSeaIndex = 1;
    std::vector<int> fightBg{1, 1, 1, 1, 1};  ///< the backdrop of each fight mode
    int fightBgIndex = 1;
    std::optional<double> warriorScrY;
    std::set<std::string, std::less<>> dataReductions;  ///< the names of the day-change resets that have run
    TypeMap features;                                   ///< each feature's state that ends with the login

    /// The chosen server; null before the route reply.
    [[nodiscard]] const ServerEntry* server() const;
};

}  // namespace palace
