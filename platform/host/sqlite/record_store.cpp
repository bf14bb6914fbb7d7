#include "platform/host/sqlite/record_store.h"

#include "platform/host/file_system.h"

#include <cerrno>
#include <initializer_list>

#include <sqlite3.h>
#include <unistd.h>

namespace host {
namespace {

using Result = RecordStore::Result;

// Long enough to sit out another writer's commit; waiting longer is the caller's decision.
constexpr int BusyMilliseconds = 50;

Result ToResult(int code)
{
    switch (code) {
    case SQLITE_OK:
    case SQLITE_ROW:
    case SQLITE_DONE: return Result::Ok;
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return Result::Busy;
    case SQLITE_PERM:
    case SQLITE_READONLY:
    case SQLITE_CANTOPEN: return Result::Denied;
    case SQLITE_CONSTRAINT: return Result::DuplicateKey;
    case SQLITE_FULL: return Result::DiskFull;
    case SQLITE_ERROR: // a database without our tables
    case SQLITE_NOTADB: return Result::NotAStore;
    default: return Result::Failed;
    }
}

// Runs one statement with the blobs as its parameters. `firstValue` gets what a query found first.
Result Run(sqlite3* database, const char* sql, std::initializer_list<std::string_view> blobs = {},
           std::string* firstValue = nullptr)
{
    sqlite3_stmt* statement = nullptr;
    int code = sqlite3_prepare_v2(database, sql, -1, &statement, nullptr);
    int number = 0;
    for (const std::string_view blob : blobs) {
        if (code == SQLITE_OK)
            code = sqlite3_bind_blob64(statement, ++number, blob.empty() ? "" : blob.data(),
                                       blob.size(), SQLITE_STATIC);
    }
    if (code == SQLITE_OK)
        code = sqlite3_step(statement);
    if (code == SQLITE_ROW && firstValue) {
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, 0));
        firstValue->assign(bytes, bytes + sqlite3_column_bytes(statement, 0));
    }
    sqlite3_finalize(statement);
    return ToResult(code);
}

} // namespace

void RecordStore::Closer::operator()(sqlite3* database) const
{
    sqlite3_close(database);
}

Result RecordStore::Create(const std::string& path, std::string_view description, Keys keys)
{
    const std::string draftPath = path + ".new" + std::to_string(getpid());
    RecordStore draft;
    Result result = draft.Connect(draftPath, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    if (result == Result::Ok)
        result = draft.Initialise(description, keys);
    draft.database.reset();
    if (result == Result::Ok) {
        if (const int error = Rename(draftPath, path, WhenTaken::Fail))
            result = error == EEXIST ? Result::Exists : Result::Failed;
    }
    (void)Remove(draftPath);
    return result;
}

Result RecordStore::Open(const std::string& path)
{
    if (!StatusOf(path))
        return Result::Missing;
    const Result result = Connect(path, SQLITE_OPEN_READWRITE);
    if (result != Result::Ok)
        return result;
    return Run(database.get(), "SELECT description FROM format", {}, &description);
}

Result RecordStore::Insert(std::string_view key, std::string_view data)
{
    return Run(database.get(), "INSERT INTO records(key, data) VALUES(?, ?)", {key, data});
}

Result RecordStore::Connect(const std::string& path, int flags)
{
    sqlite3* opened = nullptr;
    const int code = sqlite3_open_v2(path.c_str(), &opened, flags, nullptr);
    database.reset(opened);
    if (code == SQLITE_OK)
        sqlite3_busy_timeout(opened, BusyMilliseconds);
    return ToResult(code);
}

Result RecordStore::Initialise(std::string_view newDescription, Keys keys)
{
    for (const char* sql : {
             "BEGIN",
             "CREATE TABLE format(description BLOB NOT NULL)",
             "CREATE TABLE records(id INTEGER PRIMARY KEY, key BLOB NOT NULL, data BLOB NOT NULL)",
             keys == Keys::Unique ? "CREATE UNIQUE INDEX by_key ON records(key)"
                                  : "CREATE INDEX by_key ON records(key)",
         }) {
        if (const Result result = Run(database.get(), sql); result != Result::Ok)
            return result;
    }
    const Result result = Run(database.get(), "INSERT INTO format VALUES(?)", {newDescription});
    return result == Result::Ok ? Run(database.get(), "COMMIT") : result;
}

} // namespace host
