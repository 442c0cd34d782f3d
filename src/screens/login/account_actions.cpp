#include "screens/login/account_actions.h"

#include "base/log.h"
#include "platform/device/device.h"
#include "screens/login/device_fields.h"
#include "screens/login/servers.h"

namespace palace::login {

namespace {

using Outcome = AccountAnswer::Outcome;
/// Mirrors a confirming reply. It reads all that it needs before it changes anything.
using Confirm = std::function<void(const Reply&)>;

/// Another account has other roles, so nothing that the device remembers holds for it.
void checkAccountChange(Game& game, const std::string& account) {
    if (account == game.gConfigUser.data.acount) return;
    game.gConfigUser.init({.isClean = true});
    selectServer(game, 1);
}

void adoptAccount(Game& game, const Credentials& credentials) {
    checkAccountChange(game, credentials.account);
    game.gConfigUser.data.acount = credentials.account;
    game.gConfigUser.data.password = credentials.password;
}

void adoptAccount(Game& game, const Credentials& credentials, const Reply& reply) {
    const std::string guid = reply.text("UCGuid");
    adoptAccount(game, credentials);
    game.gConfigUser.data.UCGuid = guid;
}

AccountAnswer readAnswer(const std::string& body, const Confirm& confirm) {
    try {
        const Reply reply = JsonReader::parse(body, "user centre reply");
        if (reply.integer("Stat") != 1) return {.outcome = Outcome::Refused, .message = reply.textOr("Message", "")};

        const bool canChangeUserName = reply.integerOr("CanChangeUserName", 0) == 1;
        confirm(reply);
        return {.outcome = Outcome::Confirmed, .canChangeUserName = canChangeUserName};
    } catch (const JsonError& error) {
        logWarning("{}", error.what());
        return {.outcome = Outcome::Unreachable};
    }
}

void send(Game& game, const Form& form, Confirm confirm, Then<AccountAnswer> then) {
    game.netModule.requestUser(
        form, [&game, confirm = std::move(confirm), then = std::move(then)](const HttpEvent& event) {
            const AccountAnswer answer = event.isError ? AccountAnswer{} : readAnswer(event.response, confirm);
            if (answer.outcome == Outcome::Confirmed) game.gConfigUser.save();
            then(answer);
        });
}

Confirm adopting(Game& game, const Credentials& credentials) {
    return [&game, credentials](const Reply& reply) { adoptAccount(game, credentials, reply); };
}

}  // namespace

void registerAccount(Game& game, const Credentials& credentials, Then<AccountAnswer> then) {
    const Form form{{"cmd", "UC1000"},
                    {"OSVersion", game.platform.device().version()},
                    {"UserName", credentials.account},
                    {"PassWord", credentials.password},
                    {"Channel", game.rt.companyChannel}};
    send(game, withDeviceFields(game, form), adopting(game, credentials), std::move(then));
}

void logIn(Game& game, const Credentials& credentials, Then<AccountAnswer> then) {
    const Form form{{"cmd", "UC1001"}, {"UserName", credentials.account}, {"PassWord", credentials.password}};
    send(game, form, adopting(game, credentials), std::move(then));
}

void changePassword(Game& game, const Credentials& old, const std::string& newPassword, Then<AccountAnswer> then) {
    const Form form{
        {"cmd", "UC1003"}, {"UserName", old.account}, {"OldPassWord", old.password}, {"NewPassWord", newPassword}};
    const auto confirm = [&game, changed = Credentials{old.account, newPassword}](const Reply&) {
        adoptAccount(game, changed);
    };
    send(game, form, confirm, std::move(then));
}

void takeQuickAccount(Game& game, Then<AccountAnswer> then) {
    const auto confirm = [&game](const Reply& reply) {
        const std::string account = reply.text("UserName");
        const std::string password = reply.text("PassWord");
        adoptAccount(game, {account, password}, reply);
    };
    send(game, withDeviceFields(game, {{"cmd", "UC1004"}}), confirm, std::move(then));
}

void bindAccount(Game& game, const Credentials& chosen, Then<AccountAnswer> then) {
    const Form form{{"cmd", "UC1013"},
                    {"OldUserName", game.gConfigUser.data.acount},
                    {"OldPassWord", game.gConfigUser.data.password},
                    {"NewUserName", chosen.account},
                    {"NewPassWord", chosen.password}};
    const auto confirm = [&game, chosen](const Reply& reply) {
        UserRecord& user = game.gConfigUser.data;
        const UserRecord before = user;
        adoptAccount(game, chosen, reply);
        // It is the same player under a new name, who is still owed an unconfirmed purchase.
        user.receipt = before.receipt;
        user.signature = before.signature;
        user.checkingTimes = before.checkingTimes;
    };
    send(game, form, confirm, std::move(then));
}

}  // namespace palace::login
