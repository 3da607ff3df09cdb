#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

/// SQLite's own message for what failed.
struct SqlError : std::runtime_error {
    using std::runtime_error::runtime_error;
    SqlError(const char* message, int code) : std::runtime_error(message), code(code) {}

    /// Whether SQLite found the file damaged, or no database at all.
    bool IsDamage() const;

    /// SQLite's result code; 0 for a failure of ours.
    int code = 0;
};

/// The rows of one run of a statement.
class SqlRows {
public:
    /// Moves to the next row, the first included; false after the last.
    bool Next();
    std::int64_t Integer(int column) const;
    double Real(int column) const;
    std::string Text(int column) const;

private:
    friend class SqlConnection;

    struct Reset {
        void operator()(sqlite3_stmt* statement) const;
    };

    explicit SqlRows(sqlite3_stmt* statement) : statement(statement) {}
    void Bind(std::int64_t value);
    void Bind(double value);
    void Bind(std::string_view value);
    void Check(int code) const;

    std::unique_ptr<sqlite3_stmt, Reset> statement;
    int bound = 0;
};

/// A SQLite connection, for one thread at a time. It takes SQL only as literals, so that every value is a bound
/// parameter, and prepares each statement once. A failure throws a `SqlError`.
class SqlConnection {
public:
    struct Sql {
        consteval Sql(const char* text) : text(text) {}
        const char* text;
    };

    /// Creates the file if need be.
    explicit SqlConnection(const std::filesystem::path& file);

    template <class... Values>
    [[nodiscard]] SqlRows Query(Sql sql, const Values&... values) {
        SqlRows rows(Prepared(sql));
        (rows.Bind(values), ...);
        return rows;
    }
    template <class... Values>
    void Run(Sql sql, const Values&... values) {
        Query(sql, values...).Next();
    }
    /// Several statements without parameters.
    void RunScript(Sql sql);
    /// Gives up the open transaction, if there is one.
    void RollBack();
    /// Whether SQLite could open the file only for reading.
    bool IsReadOnly() const;

private:
    struct Close {
        void operator()(sqlite3* connection) const;
        void operator()(sqlite3_stmt* statement) const;
    };

    sqlite3_stmt* Prepared(Sql sql);
    void Check(int code) const;

    std::unique_ptr<sqlite3, Close> connection;
    std::map<const char*, std::unique_ptr<sqlite3_stmt, Close>> statements;
};
