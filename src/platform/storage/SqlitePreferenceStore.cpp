/*
 * Keeps preferences in an SQLite table with a full copy in memory. TryOpen opens and checks the
 * database, loads its rows into the cache and prepares the two write statements. From then on
 * reads touch only the cache, while each change goes to the cache first and then to the table.
 * When the database cannot be used, db_ stays null and the cache alone serves. Save pushes
 * committed changes through to the main file, and the destructor calls it before closing.
 */
#include "platform/storage/SqlitePreferenceStore.h"

#include <sqlite3.h>

#include <limits>
#include <string>
#include <system_error>
#include <utility>

#include "platform/log/LogSink.h"
#include "platform/storage/StorageFiles.h"

namespace Platform {
namespace fs = std::filesystem;
namespace {
// These numbers are stored in the kind column, so changing them would make existing rows
// unreadable.
enum Kind : int { IntKind = 0, FloatKind = 1, StringKind = 2 };

// A result code that means the file itself cannot serve as our store.
bool MeansUnusable(int code) {
    // The low byte is the primary code: SQLITE_IOERR_READ is 266, and 266 & 0xff is 10,
    // SQLITE_IOERR. Codes not listed, such as SQLITE_BUSY, leave the file where it is.
    switch (code & 0xff) {
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB:
        case SQLITE_CANTOPEN:
        case SQLITE_PERM:
        case SQLITE_READONLY:
        case SQLITE_IOERR:
        case SQLITE_ERROR:  // a table of another shape: not our file
        case SQLITE_AUTH:
        case SQLITE_FORMAT:
            return true;
        default:
            return false;
    }
}

// sqlite3_errmsg tells of the latest failure on the connection, so call this before closing it.
std::string Describe(sqlite3* db, int code) {
    return std::string(sqlite3_errstr(code)) + (db ? std::string(" (") + sqlite3_errmsg(db) + ")" : "");
}

// Runs SQL with no parameters, stepping through any rows it yields.
int Exec(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr); }
}  // namespace

SqlitePreferenceStore::SqlitePreferenceStore(fs::path file) : path_(std::move(file)) {
    if (!path_.parent_path().empty()) StorageFiles::EnsureFolder(path_.parent_path());
    // Unusable leads to moving the file aside and one more try; Failed, as with a locked database,
    // goes straight to memory only.
    OpenResult result = TryOpen();
    if (result == OpenResult::Unusable) {
        std::error_code ec;
        // symlink_status looks at the link itself, so a link whose target is missing counts as
        // existing. With no file there is nothing to move and no reason to retry.
        if (fs::exists(fs::symlink_status(path_, ec))) {
            const auto aside = StorageFiles::MoveAside(path_, "corrupt");
            if (aside) {
                Debug::LogError("Preferences: " + path_.string() + " could not be read; moved it to " + aside->string() +
                                " and started empty");
                result = TryOpen();
            }
        }
    }
    // Also covers a second attempt that failed. Null handles make the write methods stop after the
    // cache.
    if (result != OpenResult::Ok) {
        Close();
        Debug::LogError("Preferences: cannot use " + path_.string() + "; changes are kept in memory only");
    }
}

SqlitePreferenceStore::~SqlitePreferenceStore() {
    Save();
    Close();
}

fs::path SqlitePreferenceStore::DefaultPath() { return StorageFiles::UserDataFolder() / "prefs.db"; }

SqlitePreferenceStore::OpenResult SqlitePreferenceStore::TryOpen() {
    // The second attempt must not inherit a handle or rows from the first.
    Close();
    cache_.DeleteAll();
    // SQLite usually hands back a connection even when opening fails, which is why fail closes it
    // too.
    int code = sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOFOLLOW,
                               nullptr);
    // Builds the message before Close, while the connection can still explain the error, and
    // clears any rows loaded so far.
    const auto fail = [&](int failed) {
        Debug::LogWarning("Preferences: opening " + path_.string() + " failed: " + Describe(db_, failed));
        Close();
        cache_.DeleteAll();
        return MeansUnusable(failed) ? OpenResult::Unusable : OpenResult::Failed;
    };
    if (code != SQLITE_OK) return fail(code);
    // Waits up to 2000 milliseconds for a lock held by another connection before giving up with
    // SQLITE_BUSY.
    sqlite3_busy_timeout(db_, 2000);
    if ((code = Exec(db_, "PRAGMA journal_mode=WAL")) != SQLITE_OK) return fail(code);
    // In WAL mode NORMAL does not sync at each commit, which keeps single writes cheap; Save makes
    // up for it.
    if ((code = Exec(db_, "PRAGMA synchronous=NORMAL")) != SQLITE_OK) return fail(code);

    sqlite3_stmt* check = nullptr;
    code = sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, &check, nullptr);
    if (code != SQLITE_OK) return fail(code);
    // A sound database yields a single row with the text "ok"; otherwise the rows describe the
    // damage.
    code = sqlite3_step(check);
    const auto* verdict = code == SQLITE_ROW ? reinterpret_cast<const char*>(sqlite3_column_text(check, 0)) : nullptr;
    // Compared before sqlite3_finalize, which frees the text that verdict points to.
    const bool healthy = verdict && std::string_view(verdict) == "ok";
    sqlite3_finalize(check);
    // A row other than "ok" counts as corruption and gets the file moved aside; an error of the
    // step itself is judged by its own code.
    if (!healthy) return fail(code == SQLITE_ROW ? SQLITE_CORRUPT : code);

    // The value column has no declared type, so SQLite keeps each value in the form it was bound.
    // An existing table is left as it is; if it lacks a column, preparing the SELECT below fails.
    code = Exec(db_, "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)");
    if (code != SQLITE_OK) return fail(code);

    sqlite3_stmt* rows = nullptr;
    code = sqlite3_prepare_v2(db_, "SELECT key, kind, value FROM prefs", -1, &rows, nullptr);
    if (code != SQLITE_OK) return fail(code);
    while ((code = sqlite3_step(rows)) == SQLITE_ROW) {
        const auto* keyText = reinterpret_cast<const char*>(sqlite3_column_text(rows, 0));
        // The length comes from SQLite, so a key with a zero byte inside is not cut short.
        const std::string key(keyText ? keyText : "", static_cast<std::size_t>(sqlite3_column_bytes(rows, 0)));
        const int kind = sqlite3_column_int(rows, 1);
        if (kind == IntKind && sqlite3_column_type(rows, 2) == SQLITE_INTEGER) {
            const sqlite3_int64 v = sqlite3_column_int64(rows, 2);
            // SQLite integers have 64 bits: 3000000000 does not fit a 32-bit int, so such a row
            // falls through to the warning instead of being cut down.
            if (v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max()) {
                cache_.Put(key, static_cast<int>(v));
                continue;
            }
        } else if (kind == FloatKind && (sqlite3_column_type(rows, 2) == SQLITE_FLOAT ||
                                         sqlite3_column_type(rows, 2) == SQLITE_INTEGER)) {
            cache_.Put(key, static_cast<float>(sqlite3_column_double(rows, 2)));
            continue;
        } else if (kind == StringKind && sqlite3_column_type(rows, 2) == SQLITE_TEXT) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(rows, 2));
            cache_.Put(key, std::string(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(rows, 2))));
            continue;
        }
        // Reached by rows that no branch took. The key then reads as its default, but the row
        // stays in the table until the key is set or deleted.
        Debug::LogWarning("Preferences: skipped key \"" + key + "\" with a value of an unknown form");
    }
    sqlite3_finalize(rows);
    // The loop also ends on an error, so only SQLITE_DONE shows that all rows were seen.
    if (code != SQLITE_DONE) return fail(code);

    // Prepared once and reused by each Write. A key that already exists has its whole row
    // replaced, so kind and value change together.
    if ((code = sqlite3_prepare_v2(db_, "INSERT OR REPLACE INTO prefs (key, kind, value) VALUES (?1, ?2, ?3)", -1,
                                   &upsert_, nullptr)) != SQLITE_OK) {
        return fail(code);
    }
    if ((code = sqlite3_prepare_v2(db_, "DELETE FROM prefs WHERE key = ?1", -1, &remove_, nullptr)) != SQLITE_OK) {
        return fail(code);
    }
    return OpenResult::Ok;
}

// Can be called repeatedly: sqlite3_finalize ignores null, and the pointers are cleared
// afterwards. Statements go before the connection they belong to.
void SqlitePreferenceStore::Close() {
    sqlite3_finalize(upsert_);
    sqlite3_finalize(remove_);
    upsert_ = remove_ = nullptr;
    if (db_) sqlite3_close_v2(db_);
    db_ = nullptr;
}

int SqlitePreferenceStore::GetInt(std::string_view key, int defaultValue) const { return cache_.GetInt(key, defaultValue); }

float SqlitePreferenceStore::GetFloat(std::string_view key, float defaultValue) const {
    return cache_.GetFloat(key, defaultValue);
}

std::string SqlitePreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const {
    return cache_.GetString(key, defaultValue);
}

bool SqlitePreferenceStore::HasKey(std::string_view key) const { return cache_.HasKey(key); }

void SqlitePreferenceStore::SetInt(std::string_view key, int value) { Write(key, value); }
void SqlitePreferenceStore::SetFloat(std::string_view key, float value) { Write(key, value); }
void SqlitePreferenceStore::SetString(std::string_view key, std::string_view value) { Write(key, std::string(value)); }

void SqlitePreferenceStore::Write(std::string_view key, const PreferenceValue& value) {
    // The cache comes first, so a value is readable at once even when storing it fails; it then
    // lasts only as long as this object.
    cache_.Put(key, value);
    if (!db_) return;
    // A reused statement must be reset before new values can be bound.
    sqlite3_reset(upsert_);
    sqlite3_clear_bindings(upsert_);
    // The key need not end in a zero byte, so its length is passed; SQLITE_TRANSIENT makes SQLite
    // take its own copy.
    sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    if (const int* i = std::get_if<int>(&value)) {
        sqlite3_bind_int(upsert_, 2, IntKind);
        sqlite3_bind_int64(upsert_, 3, *i);
    } else if (const float* f = std::get_if<float>(&value)) {
        sqlite3_bind_int(upsert_, 2, FloatKind);
        // Widening is exact and loading narrows it again: 0.1f is stored as about
        // 0.100000001490116 and comes back as the same float.
        sqlite3_bind_double(upsert_, 3, static_cast<double>(*f));
    } else {
        const std::string& s = std::get<std::string>(value);
        sqlite3_bind_int(upsert_, 2, StringKind);
        sqlite3_bind_text(upsert_, 3, s.data(), static_cast<int>(s.size()), SQLITE_TRANSIENT);
    }
    const int code = sqlite3_step(upsert_);
    // Ends the statement now, so it does not stay active until the next write.
    sqlite3_reset(upsert_);
    if (code != SQLITE_DONE) {
        Debug::LogError("Preferences: could not store \"" + std::string(key) + "\": " + Describe(db_, code));
    }
}

void SqlitePreferenceStore::DeleteKey(std::string_view key) {
    cache_.DeleteKey(key);
    if (!db_) return;
    sqlite3_reset(remove_);
    sqlite3_bind_text(remove_, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    // Deleting a key that has no row also ends in SQLITE_DONE, so it is not an error.
    const int code = sqlite3_step(remove_);
    sqlite3_reset(remove_);
    if (code != SQLITE_DONE) {
        Debug::LogError("Preferences: could not delete \"" + std::string(key) + "\": " + Describe(db_, code));
    }
}

void SqlitePreferenceStore::DeleteAll() {
    cache_.DeleteAll();
    if (!db_) return;
    if (const int code = Exec(db_, "DELETE FROM prefs"); code != SQLITE_OK) {
        Debug::LogError("Preferences: could not delete all keys: " + Describe(db_, code));
    }
}

// Commits may still sit unsynced in the write-ahead log. The checkpoint syncs that log and copies
// its pages into the database file; in memory-only mode there is nothing to do.
void SqlitePreferenceStore::Save() {
    if (!db_) return;
    if (const int code = Exec(db_, "PRAGMA wal_checkpoint(FULL)"); code != SQLITE_OK) {
        Debug::LogError("Preferences: could not save: " + Describe(db_, code));
    }
}

}  // namespace Platform
