/*
 * Wraps SQLite so that a connection compiles a statement once, keeps it in a map and lends it to
 * SqlRows, which binds values, steps and resets it when destroyed. Query gets the statement from
 * Prepared and binds in argument order, and Next runs it. Failing codes from opening, preparing,
 * binding and stepping go through Check and become a SqlError.
 */
#include "server/SqlConnection.h"

#include <sqlite3.h>

namespace {

/// How long to wait for another process that is writing to the same file.
constexpr int busyMilliseconds = 1000;

}  // namespace

bool SqlError::IsDamage() const {
    // Extended codes keep the primary one in their low byte: SQLITE_CORRUPT_VTAB is 267, and 267 &
    // 0xff is 11, SQLITE_CORRUPT.
    const int primary = code & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

void SqlRows::Reset::operator()(sqlite3_stmt* statement) const {
    sqlite3_reset(statement);
}

bool SqlRows::Next() {
    const int code = sqlite3_step(statement.get());
    if (code != SQLITE_ROW && code != SQLITE_DONE) Check(code);
    return code == SQLITE_ROW;
}

std::int64_t SqlRows::Integer(int column) const {
    return sqlite3_column_int64(statement.get(), column);
}

double SqlRows::Real(int column) const {
    return sqlite3_column_double(statement.get(), column);
}

std::string SqlRows::Text(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement.get(), column));
    // An SQL NULL comes back as a null pointer and reads as empty text.
    return text ? std::string(text, sqlite3_column_bytes(statement.get(), column)) : std::string();
}

void SqlRows::Bind(std::int64_t value) {
    Check(sqlite3_bind_int64(statement.get(), ++bound, value));
}

void SqlRows::Bind(double value) {
    Check(sqlite3_bind_double(statement.get(), ++bound, value));
}

void SqlRows::Bind(std::string_view value) {
    // An empty view may hold a null pointer, which SQLite would bind as NULL instead of empty
    // text.
    const char* text = value.empty() ? "" : value.data();
    Check(sqlite3_bind_text64(statement.get(), ++bound, text, value.size(), SQLITE_TRANSIENT, SQLITE_UTF8));
}

void SqlRows::Check(int code) const {
    if (code != SQLITE_OK) throw SqlError(sqlite3_errmsg(sqlite3_db_handle(statement.get())), code);
}

void SqlConnection::Close::operator()(sqlite3* connection) const {
    // The statements are declared after the connection and so are finalized first; sqlite3_close
    // refuses while one remains.
    sqlite3_close(connection);
}

void SqlConnection::Close::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

SqlConnection::SqlConnection(const std::filesystem::path& file) {
    sqlite3* opened = nullptr;
    const int code = sqlite3_open_v2(file.c_str(), &opened,
                                     SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    // Owned before the check, because SQLite usually hands back a handle even when opening fails,
    // and it has to be closed.
    connection.reset(opened);
    Check(code);
    sqlite3_busy_timeout(opened, busyMilliseconds);
}

void SqlConnection::RunScript(Sql sql) {
    Check(sqlite3_exec(connection.get(), sql.text, nullptr, nullptr, nullptr));
}

void SqlConnection::RollBack() {
    // Some errors make SQLite roll back by itself, and a second ROLLBACK would then fail.
    if (!sqlite3_get_autocommit(connection.get()))
        sqlite3_exec(connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
}

bool SqlConnection::IsReadOnly() const {
    return sqlite3_db_readonly(connection.get(), "main") == 1;
}

sqlite3_stmt* SqlConnection::Prepared(Sql sql) {
    // The key is the literal's address, not its characters. If preparing throws, the entry stays
    // null and the next call tries again.
    auto& statement = statements[sql.text];
    if (!statement) {
        sqlite3_stmt* prepared = nullptr;
        Check(sqlite3_prepare_v3(connection.get(), sql.text, -1, SQLITE_PREPARE_PERSISTENT, &prepared, nullptr));
        statement.reset(prepared);
    }
    return statement.get();
}

void SqlConnection::Check(int code) const {
    if (code != SQLITE_OK) throw SqlError(sqlite3_errmsg(connection.get()), code);
}
