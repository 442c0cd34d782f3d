#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "base/duration.h"
#include "realm/services/login_throttle.h"
#include "realm/services/password_workers.h"
#include "realm/store/database.h"

namespace palace::realm {

/// Registers accounts and logs them in: a plain form comes in, plain JSON goes out. Safe on any thread.
/// Password hashes are taken outside the database's lock, by workers of their own.
class UserCentre {
public:
    UserCentre(Database& database, int passwordCost, std::function<Seconds()> clock);

    std::string answer(std::string_view form);

private:
    Database& database_;
    const int passwordCost_;
    const std::function<Seconds()> clock_;
    LoginThrottle throttle_;
    PasswordWorkers hashing_;
};

}  // namespace palace::realm
