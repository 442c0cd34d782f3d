#pragma once

#include <functional>
#include <semaphore>
#include <string>
#include <string_view>

#include "base/duration.h"
#include "realm/services/login_throttle.h"
#include "realm/store/database.h"

namespace palace::realm {

/// Registers accounts and logs them in: a plain form comes in, plain JSON goes out. Safe on any thread.
/// Password hashes are taken outside the database's lock, and only a few at once, for each takes a core and
/// much memory for a tenth of a second.
class UserCentre {
public:
    UserCentre(Database& database, int passwordCost, std::function<Seconds()> clock);

    std::string answer(std::string_view form);

private:
    Database& database_;
    const int passwordCost_;
    const std::function<Seconds()> clock_;
    LoginThrottle throttle_;
    std::counting_semaphore<> hashing_;
};

}  // namespace palace::realm
