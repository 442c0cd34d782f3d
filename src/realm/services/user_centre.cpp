#include "realm/services/user_centre.h"

#include <algorithm>
#include <map>

#include <fmt/format.h>

#include "base/digest.h"
#include "base/encoding.h"
#include "base/utf8.h"
#include "realm/services/password.h"
#include "realm/wire/envelope.h"
#include "realm/wire/refusal.h"
#include "realm/wire/request.h"

namespace palace::realm {
namespace {

constexpr std::size_t minLength = 6;
constexpr std::size_t maxLength = 20;
constexpr std::size_t guidBytes = 16;
constexpr std::size_t quickPasswordBytes = 8;

struct Visit {
    const Request& request;
    Transaction& store;
    int passwordCost;
};

struct Account {
    std::string guid;
    bool isQuick = false;
};

bool isTaken(Visit& visit, std::string_view name) {
    return visit.store.find("SELECT 1 FROM account WHERE name = ? COLLATE NOCASE", {name}).has_value();
}

bool hasFitLength(std::string_view text) {
    return utf8::length(text) >= minLength && utf8::length(text) <= maxLength;
}

/// ASCII only, which also turns away a field that still holds its hint.
void requireFreeName(Visit& visit, std::string_view name) {
    const bool isPlain = std::ranges::all_of(name, [](char c) { return c > ' ' && c <= '~'; });
    require(isPlain && hasFitLength(name), "賬號須為6到20個英文字母、數字或符號");
    require(!isTaken(visit, name), "該賬號已被註冊");
}

std::string hashNewPassword(Visit& visit, std::string_view name, std::string_view password) {
    require(hasFitLength(password), "密碼須為6到20個字符");
    require(password != name, "密碼不能和賬號名相同");
    return hashPassword(password, visit.passwordCost);
}

std::string addAccount(Visit& visit, std::string_view name, std::string_view password, bool isQuick) {
    std::string guid = toHex(secureRandomBytes(guidBytes));
    visit.store.run("INSERT INTO account (guid, name, password, quick) VALUES (?, ?, ?, ?)",
                    {guid, name, hashNewPassword(visit, name, password), std::int64_t{isQuick}});
    return guid;
}

Account authenticate(Visit& visit, std::string_view nameField, std::string_view passwordField) {
    const auto rows = visit.store.run("SELECT guid, password, quick FROM account WHERE name = ? COLLATE NOCASE",
                                      {visit.request.text(nameField)});
    require(!rows.empty() && passwordMatches(visit.request.text(passwordField), rows[0][1]), "賬號或密碼錯誤");
    return {.guid = rows[0][0], .isQuick = rows[0][2] == "1"};
}

Json registerAccount(Visit& visit) {
    const std::string name = visit.request.text("UserName");
    requireFreeName(visit, name);
    return Json::record({{"UCGuid", addAccount(visit, name, visit.request.text("PassWord"), false)}});
}

Json logIn(Visit& visit) {
    const Account account = authenticate(visit, "UserName", "PassWord");
    return Json::record({{"UCGuid", account.guid}, {"CanChangeUserName", account.isQuick ? 1 : 0}});
}

Json changePassword(Visit& visit) {
    const Account account = authenticate(visit, "UserName", "OldPassWord");
    const std::string hash = hashNewPassword(visit, visit.request.text("UserName"), visit.request.text("NewPassWord"));
    visit.store.run("UPDATE account SET password = ? WHERE guid = ?", {hash, account.guid});
    return Json::record();
}

Json makeQuickAccount(Visit& visit) {
    std::int64_t number = std::stoll(visit.store.find("SELECT count(*) FROM account").value());
    std::string name;
    do {
        name = fmt::format("guest{:05}", ++number);
    } while (isTaken(visit, name));

    const std::string password = toHex(secureRandomBytes(quickPasswordBytes));
    const std::string guid = addAccount(visit, name, password, true);
    return Json::record({{"UserName", name}, {"PassWord", password}, {"UCGuid", guid}});
}

Json bindAccount(Visit& visit) {
    const Account account = authenticate(visit, "OldUserName", "OldPassWord");
    require(account.isQuick, "該賬號已經綁定過了");
    const std::string name = visit.request.text("NewUserName");
    requireFreeName(visit, name);
    visit.store.run("UPDATE account SET name = ?, password = ?, quick = 0 WHERE guid = ?",
                    {name, hashNewPassword(visit, name, visit.request.text("NewPassWord")), account.guid});
    return Json::record({{"UCGuid", account.guid}});
}

const std::map<std::string_view, Json (*)(Visit&)> commands{
    {"UC1000", registerAccount},  {"UC1001", logIn},       {"UC1003", changePassword},
    {"UC1004", makeQuickAccount}, {"UC1013", bindAccount},
};

}  // namespace

std::string answerUserCentre(Database& database, int passwordCost, std::string_view form) {
    return replyOf([&] {
        const Request request{form};
        const auto command = commands.find(request.text("cmd"));
        require(command != commands.end());

        Transaction store{database};
        Visit visit{request, store, passwordCost};
        Json reply = command->second(visit);
        store.commit();
        return reply;
    });
}

}  // namespace palace::realm
