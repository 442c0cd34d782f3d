#include "realm/store/database.h"

#include <stdexcept>

#include <fmt/format.h>
#include <sqlite3.h>

namespace palace::realm {
namespace {

constexpr int busyTimeoutMs = 10'000;
constexpr int busyRetryMs = 5;

// A commit waits until its log reaches the disk, so that what a reply confirmed outlives a power cut as well as
// the end of the process.
constexpr const char* setUp = R"(
    PRAGMA journal_mode = WAL;
    PRAGMA synchronous = FULL;
    BEGIN IMMEDIATE;
    CREATE TABLE IF NOT EXISTS account (
        guid TEXT PRIMARY KEY, name TEXT NOT NULL UNIQUE, password TEXT NOT NULL, quick INTEGER NOT NULL);
    CREATE TABLE IF NOT EXISTS role (
        id INTEGER PRIMARY KEY, server INTEGER NOT NULL, account TEXT NOT NULL, name TEXT NOT NULL,
        data TEXT NOT NULL, UNIQUE (server, account), UNIQUE (server, name));
    CREATE TABLE IF NOT EXISTS server (id INTEGER PRIMARY KEY, data TEXT NOT NULL);
    COMMIT;
)";

[[noreturn]] void fail(sqlite3* connection) {
    throw std::runtime_error{fmt::format("realm database: {}", sqlite3_errmsg(connection))};
}

int bind(sqlite3_stmt* statement, int position, const Transaction::Value& value) {
    if (const auto* number = std::get_if<std::int64_t>(&value)) return sqlite3_bind_int64(statement, position, *number);
    const auto text = std::get<std::string_view>(value);
    return sqlite3_bind_text64(statement, position, text.empty() ? "" : text.data(), text.size(), nullptr, SQLITE_UTF8);
}

Transaction::Row readRow(sqlite3_stmt* statement) {
    Transaction::Row row;
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        row.emplace_back(text ? text : "");
    }
    return row;
}

}  // namespace

Database::Database(const std::filesystem::path& folder) : connection_(nullptr, sqlite3_close) {
    namespace fs = std::filesystem;
    const fs::path file = folder / "realm.db";
    fs::create_directories(folder);

    sqlite3* connection = nullptr;
    int status = sqlite3_open(file.c_str(), &connection);
    connection_.reset(connection);
    if (status != SQLITE_OK) fail(connection);
    // An account's identifier is all that a login needs, so the file is its owner's alone.
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
    // Every commit is already on the disk in the log. Folding the log into the file when the last connection closes
    // would wait for two more flushes, seconds on a busy disk, while the game is closing; the next open does it.
    sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);

    // Two processes that switch a new file to the log at once are told "busy" without the usual wait.
    sqlite3_busy_timeout(connection, busyTimeoutMs);
    for (int waited = 0; waited < busyTimeoutMs; waited += sqlite3_sleep(busyRetryMs)) {
        status = sqlite3_exec(connection, setUp, nullptr, nullptr, nullptr);
        if (status != SQLITE_BUSY) break;
    }
    if (status != SQLITE_OK) fail(connection);
}

Transaction::Transaction(Database& database) : lock_(database.mutex_), connection_(database.connection_.get()) {
    run("BEGIN IMMEDIATE");
}

Transaction::~Transaction() {
    if (!sqlite3_get_autocommit(connection_)) sqlite3_exec(connection_, "ROLLBACK", nullptr, nullptr, nullptr);
}

std::vector<Transaction::Row> Transaction::run(const char* sql, std::initializer_list<Value> values) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(connection_, sql, -1, &statement, nullptr) != SQLITE_OK) fail(connection_);
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner{statement, sqlite3_finalize};

    int position = 0;
    for (const Value& value : values) {
        if (bind(statement, ++position, value) != SQLITE_OK) fail(connection_);
    }

    std::vector<Row> rows;
    int status = SQLITE_OK;
    while ((status = sqlite3_step(statement)) == SQLITE_ROW) rows.push_back(readRow(statement));
    if (status != SQLITE_DONE) fail(connection_);
    return rows;
}

std::optional<std::string> Transaction::find(const char* sql, std::initializer_list<Value> values) {
    std::vector<Row> rows = run(sql, values);
    if (rows.empty()) return std::nullopt;
    return std::move(rows.front().front());
}

std::int64_t Transaction::changes() const {
    return sqlite3_changes64(connection_);
}

void Transaction::commit() {
    run("COMMIT");
}

}  // namespace palace::realm
