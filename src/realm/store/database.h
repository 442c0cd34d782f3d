#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;

namespace palace::realm {

/// The realm's SQLite file. It is reached only through a `Transaction`.
class Database {
public:
    /// Opens "realm.db" in `folder`, making both when they are missing.
    explicit Database(const std::filesystem::path& folder);

private:
    friend class Transaction;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_;
    std::mutex mutex_;
};

/// Sole use of the database, against other threads and other processes. Rolls back unless it is committed.
/// Every failure throws `std::runtime_error`.
class Transaction {
public:
    using Value = std::variant<std::int64_t, std::string_view>;
    using Row = std::vector<std::string>;

    explicit Transaction(Database& database);
    ~Transaction();

    /// Runs one statement with `values` for its question marks.
    std::vector<Row> run(const char* sql, std::initializer_list<Value> values = {});
    /// The first column of the first row, if there is one.
    std::optional<std::string> find(const char* sql, std::initializer_list<Value> values = {});
    /// The rows that the latest statement inserted, changed or deleted.
    [[nodiscard]] std::int64_t changes() const;

    void commit();

private:
    std::scoped_lock<std::mutex> lock_;
    sqlite3* connection_;
};

}  // namespace palace::realm
