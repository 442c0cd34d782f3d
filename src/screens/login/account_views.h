#pragma once

#include "screens/login/account_form.h"

namespace palace::login {

enum class AccountPage { LogIn, Register, ChangePassword, ForgottenPassword, Bind };

/// Whether a confirmed account may still be given a name of the player's own.
enum class BindOffer { None, Button, ButtonAndView };

/// The scene behind the account views. It shows one of them at a time.
class AccountHost {
public:
    virtual void openAccountPage(AccountPage page) = 0;
    /// Closes the open view and goes on to the server and the role.
    virtual void onAccountConfirmed(BindOffer offer) = 0;

protected:
    ~AccountHost() = default;
};

Handle<Group> addAccountPage(Game& game, Group& parent, AccountPage page, AccountHost& host);

}  // namespace palace::login
