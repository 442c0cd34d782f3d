#pragma once

#include <cstddef>
#include <map>
#include <mutex>
#include <string>
#include <string_view>

#include "base/duration.h"

namespace palace::realm {

/// Slows the guessing of one account's password: after a few wrong ones in a row, each further try waits a little
/// longer than the last, and a try that comes too soon is turned away before any hash is taken. The failures are
/// forgotten on a success, or once the account has gone the longest wait past its last wait without one, so the wait
/// never outlasts the guessing. Safe on any thread.
class LoginThrottle {
public:
    static constexpr int freeFailures = 3;
    static constexpr Seconds longestWait = 5 * 60;
    /// Beyond this many accounts the one that failed longest ago is forgotten.
    static constexpr std::size_t rememberedAccounts = 4096;

    /// Whether the account may try a password at `now`.
    [[nodiscard]] bool admits(std::string_view account, Seconds now) const;
    void recordFailure(std::string_view account, Seconds now);
    void recordSuccess(std::string_view account);

private:
    struct Failures {
        int count = 0;
        Seconds last = 0;
        Seconds until = 0;  ///< no try before this
    };

    mutable std::mutex mutex_;
    std::map<std::string, Failures, std::less<>> accounts_;
};

}  // namespace palace::realm
