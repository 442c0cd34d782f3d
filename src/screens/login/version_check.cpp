/*
 * Finds the highest accepted version and whether the local one is listed, then grades the update:
 * with "1.0#1.2", 1.0 is Optional and 0.9 Forced.
 */
#include "screens/login/version_check.h"

#include <algorithm>

#include "base/string_util.h"

namespace palace::login {

Update checkVersion(double localVersion, std::string_view accepted) {
    bool isAccepted = false;
    double highest = 0;
    for (const std::string_view piece : split(accepted, '#')) {
        const auto version = parseNumber(trim(piece));
        if (!version) continue;
        isAccepted = isAccepted || *version == localVersion;
        highest = std::max(highest, *version);
    }
    // Also covers a list without numbers, where highest stays 0.
    if (localVersion >= highest) return Update::None;
    return isAccepted ? Update::Optional : Update::Forced;
}

}  // namespace palace::login
