#include "realm/services/login_throttle.h"

#include <algorithm>

namespace palace::realm {

bool LoginThrottle::admits(std::string_view account, Seconds now) const {
    const std::scoped_lock lock{mutex_};
    const auto failures = accounts_.find(account);
    return failures == accounts_.end() || now >= failures->second.until;
}

void LoginThrottle::recordFailure(std::string_view account, Seconds now) {
    const std::scoped_lock lock{mutex_};
    auto entry = accounts_.find(account);
    if (entry == accounts_.end()) {
        if (accounts_.size() >= rememberedAccounts) {
            accounts_.erase(std::ranges::min_element(accounts_, {}, [](const auto& each) { return each.second.last; }));
        }
        entry = accounts_.emplace(std::string{account}, Failures{}).first;
    }
    Failures& failures = entry->second;
    // An account left alone for the longest wait after its last failure or wait starts afresh: an old run of failures
    // would otherwise make every later slip cost the longest wait, for as long as the realm runs.
    if (now >= std::max(failures.last, failures.until) + longestWait) failures = {};
    failures.last = now;
    const int beyond = ++failures.count - freeFailures;
    // A second after the first failure beyond the free ones, doubling with each further one.
    if (beyond >= 0) failures.until = now + std::min<Seconds>(Seconds{1} << std::min(beyond, 16), longestWait);
}

void LoginThrottle::recordSuccess(std::string_view account) {
    const std::scoped_lock lock{mutex_};
    if (const auto entry = accounts_.find(account); entry != accounts_.end()) accounts_.erase(entry);
}

}  // namespace palace::realm
