/*
 * Carries out the account commands of a form: `UserCentre::answer` looks up `cmd` and hands a
 * `Visit` to the matching function. Commands on an existing account first go through
 * `authenticate`, then hash any new password, and write last. The database is released while a
 * hash is made, so what was read before may be outdated by the time of the write; the writing
 * steps therefore check again inside their own transaction.
 */
#include "realm/services/user_centre.h"

#include <algorithm>
#include <map>
#include <optional>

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
// This bounds memory as well as cores: a hash of cost c takes about 2^c KiB, so two at cost 14
// take 32 MiB.
constexpr int simultaneousHashes = 2;

constexpr std::string_view wrongPassword = "賬號或密碼錯誤";

struct Account {
    std::string guid;
    std::string name;
    std::string hash;
    bool isQuick = false;
};

// The table's UNIQUE constraint tells letter cases apart, so this query alone keeps `Anna` and
// `anna` from both being registered. To be sure of the answer, call it in the transaction that
// writes the name.
bool isTaken(Transaction& store, std::string_view name) {
    return store.find("SELECT 1 FROM account WHERE name = ? COLLATE NOCASE", {name}).has_value();
}

bool hasFitLength(std::string_view text) {
    return utf8::length(text) >= minLength && utf8::length(text) <= maxLength;
}

/// One request to the user centre. Each step that reads or writes the database takes it for that step alone.
struct Visit {
    const Request& request;
    Database& database;
    int passwordCost;
    Seconds now;
    LoginThrottle& throttle;
    PasswordWorkers& hashing;

    std::optional<Account> find(std::string_view name) {
        Transaction store{database};
        const auto rows =
            store.run("SELECT guid, name, password, quick FROM account WHERE name = ? COLLATE NOCASE", {name});
        if (rows.empty()) return std::nullopt;
        return Account{.guid = rows[0][0], .name = rows[0][1], .hash = rows[0][2], .isQuick = rows[0][3] == "1"};
    }

    // Opens a transaction of its own, so a step that already holds one must call the free function
    // instead.
    bool isTaken(std::string_view name) {
        Transaction store{database};
        return realm::isTaken(store, name);
    }

    /// ASCII only, which also turns away a field that still holds its hint.
    void requireFreeName(std::string_view name) {
        // Bytes of non-ASCII characters fail whether `char` is signed or not: they are negative or
        // above `~`. An empty name passes here and fails on its length.
        const bool isPlain = std::ranges::all_of(name, [](char c) { return c > ' ' && c <= '~'; });
        require(isPlain && hasFitLength(name), "賬號須為6到20個英文字母、數字或符號");
        require(!isTaken(name), "該賬號已被註冊");
    }

    template <class Hash>
    auto takingTurn(Hash hash) {
        return hashing.run(std::move(hash));
    }

    std::string hashNewPassword(std::string_view name, std::string_view password) {
        // The cheap checks come first, so a password that is refused takes no worker's time.
        require(hasFitLength(password), "密碼須為6到20個字符");
        require(password != name, "密碼不能和賬號名相同");
        return takingTurn([&] { return hashPassword(password, passwordCost); });
    }

    bool matches(std::string_view password, const Account& account) {
        return takingTurn([&] { return passwordMatches(password, account.hash); });
    }

    Account authenticate(std::string_view nameField, std::string_view passwordField) {
        const std::string& name = request.text(nameField);
        // Names match in any letter case, so the failures of one account count together too.
        std::string counted = name;
        std::ranges::transform(counted, counted.begin(), [](unsigned char c) { return std::tolower(c); });
        // Asked before the lookup and the hash, so a try that comes too soon costs neither.
        require(throttle.admits(counted, now), "密碼錯誤次數過多，請稍後再試");
        std::optional<Account> account = find(name);
        // An unknown name gets the same message as a wrong password. It is not counted, so made-up
        // names cannot push real accounts out of the throttle's limited memory.
        require(account.has_value(), wrongPassword);
        if (!matches(request.text(passwordField), *account)) {
            throttle.recordFailure(counted, now);
            refuse(wrongPassword);
        }
        throttle.recordSuccess(counted);
        return std::move(*account);
    }

    /// `name` is checked again here, for another request may have taken it while the hash was being made.
    std::string addAccount(std::string_view name, const std::string& hash) {
        Transaction store{database};
        require(!realm::isTaken(store, name), "該賬號已被註冊");
        return insert(store, name, hash, false);
    }

    /// Names the account after the number of accounts, or the first free number after it.
    std::pair<std::string, std::string> addQuickAccount(const std::string& hash) {
        Transaction store{database};
        // With four accounts the first name tried is guest00005. A player may have registered that
        // name, hence the loop. Counting, checking and inserting share one transaction, so two
        // requests cannot settle on the same number.
        std::int64_t number = std::stoll(store.find("SELECT count(*) FROM account").value());
        std::string name;
        do {
            name = fmt::format("guest{:05}", ++number);
        } while (realm::isTaken(store, name));
        std::string guid = insert(store, name, hash, true);
        return {std::move(name), std::move(guid)};
    }

    // Commits the caller's transaction, so any check that could still refuse the account must come
    // before this call.
    static std::string insert(Transaction& store, std::string_view name, const std::string& hash, bool isQuick) {
        std::string guid = toHex(secureRandomBytes(guidBytes));
        store.run("INSERT INTO account (guid, name, password, quick) VALUES (?, ?, ?, ?)",
                  {guid, name, hash, std::int64_t{isQuick}});
        store.commit();
        return guid;
    }

    /// Rewrites an account that `authenticate` gave, unless its password has changed since.
    void rewrite(const Account& before, const Account& after) {
        Transaction store{database};
        // An unchanged name skips the check, which would otherwise find the account itself.
        require(after.name == before.name || !realm::isTaken(store, after.name), "該賬號已被註冊");
        // The old hash in the condition detects a change made since `authenticate` read the row.
        // Even setting the same password again counts, as a fresh salt gives another hash. No row
        // then matches, and the refusal below leaves the transaction to roll back.
        store.run("UPDATE account SET name = ?, password = ?, quick = ? WHERE guid = ? AND password = ?",
                  {after.name, after.hash, std::int64_t{after.isQuick}, before.guid, before.hash});
        require(store.changes() == 1, wrongPassword);
        store.commit();
    }
};

Json registerAccount(Visit& visit) {
    const std::string& name = visit.request.text("UserName");
    visit.requireFreeName(name);
    const std::string hash = visit.hashNewPassword(name, visit.request.text("PassWord"));
    return Json::record({{"UCGuid", visit.addAccount(name, hash)}});
}

Json logIn(Visit& visit) {
    const Account account = visit.authenticate("UserName", "PassWord");
    return Json::record({{"UCGuid", account.guid}, {"CanChangeUserName", account.isQuick ? 1 : 0}});
}

Json changePassword(Visit& visit) {
    const Account account = visit.authenticate("UserName", "OldPassWord");
    Account changed = account;
    // `account.name` is the name as stored, not as typed in the form, so the new password is
    // compared with the registered spelling.
    changed.hash = visit.hashNewPassword(account.name, visit.request.text("NewPassWord"));
    visit.rewrite(account, changed);
    return Json::record();
}

// The password is 16 hex digits. Only its hash is stored, so this reply is the one place where the
// player can learn it. The hash is made before a name is chosen, which keeps the numbering
// transaction short.
Json makeQuickAccount(Visit& visit) {
    const std::string password = toHex(secureRandomBytes(quickPasswordBytes));
    const std::string hash = visit.takingTurn([&] { return hashPassword(password, visit.passwordCost); });
    const auto [name, guid] = visit.addQuickAccount(hash);
    return Json::record({{"UserName", name}, {"PassWord", password}, {"UCGuid", guid}});
}

Json bindAccount(Visit& visit) {
    const Account account = visit.authenticate("OldUserName", "OldPassWord");
    require(account.isQuick, "該賬號已經綁定過了");
    const std::string& name = visit.request.text("NewUserName");
    visit.requireFreeName(name);
    // The guid stays the same, so whatever is stored under it remains with the account. Clearing
    // `isQuick` makes a second binding fail the check above.
    const Account bound{.guid = account.guid,
                        .name = name,
                        .hash = visit.hashNewPassword(name, visit.request.text("NewPassWord")),
                        .isQuick = false};
    visit.rewrite(account, bound);
    return Json::record({{"UCGuid", account.guid}});
}

const std::map<std::string_view, Json (*)(Visit&)> commands{
    {"UC1000", registerAccount},  {"UC1001", logIn},       {"UC1003", changePassword},
    {"UC1004", makeQuickAccount}, {"UC1013", bindAccount},
};

}  // namespace

UserCentre::UserCentre(Database& database, int passwordCost, std::function<Seconds()> clock)
    : database_(database), passwordCost_(passwordCost), clock_(std::move(clock)), hashing_(simultaneousHashes) {}

std::string UserCentre::answer(std::string_view form) {
    return replyOf([&] {
        const Request request{form};
        const auto command = commands.find(request.text("cmd"));
        require(command != commands.end());
        // The clock is read once, before any hash, so a failure counts from the request's arrival
        // and not from the end of its wait for a worker. The visit only borrows `request`, which
        // must outlive it.
        Visit visit{request, database_, passwordCost_, clock_(), throttle_, hashing_};
        return command->second(visit);
    });
}

}  // namespace palace::realm
