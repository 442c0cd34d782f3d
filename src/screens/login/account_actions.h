#pragma once

#include <string>

#include "core/game.h"

// The user centre's commands. Each stores the account that it confirms before it answers.
namespace palace::login {

struct Credentials {
    std::string account;
    std::string password;
};

struct AccountAnswer {
    enum class Outcome {
        Confirmed,
        Refused,
        Unreachable,  ///< a transport error, or a reply that cannot be read
    };

    Outcome outcome = Outcome::Unreachable;
    std::string message;             ///< of a refusal
    bool canChangeUserName = false;  ///< after a log-in: it is a quick account, which may still be bound
};

void registerAccount(Game& game, const Credentials& credentials, Then<AccountAnswer> then);
void logIn(Game& game, const Credentials& credentials, Then<AccountAnswer> then);
void changePassword(Game& game, const Credentials& old, const std::string& newPassword, Then<AccountAnswer> then);
/// The user centre makes up the name and the password.
void takeQuickAccount(Game& game, Then<AccountAnswer> then);
/// Gives the stored quick account a name and a password of the player's own.
void bindAccount(Game& game, const Credentials& chosen, Then<AccountAnswer> then);

}  // namespace palace::login
