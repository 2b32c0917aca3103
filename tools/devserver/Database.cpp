/*
 * Keeps players, device call counts, guild records and each player's last level in one SQLite
 * connection, with the records stored as opaque blobs. Open must succeed before the other calls,
 * as they work on the handle it sets. A call takes mutex_ once, either itself or in the method it
 * delegates to, then prepares a statement, binds, steps and copies the result out. The mutex is
 * not recursive, so Exec, UpdatePlayer, UpsertLevelPlay and UpsertGuildState do not lock and can
 * be combined inside one transaction by a method that holds it.
 */
#include "Database.h"

#include <algorithm>

#include <sqlite3.h>

#include <memory>

namespace DevServer {

namespace {

// Finalizes a statement on every way out of a method. The methods take the lock before they create
// a statement, so the statement is destroyed first, while the connection is still held.
struct StatementDeleter {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

// Gives an empty Statement when the SQL does not compile, for instance when a table is missing;
// callers test for that before binding. The length -1 makes SQLite read up to the terminating
// zero.
Statement Prepare(sqlite3* db, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK) {
        sqlite3_finalize(statement);
        return nullptr;
    }
    return Statement(statement);
}

// Parameter indexes start at 1, matching ?1 in the SQL. SQLITE_TRANSIENT makes SQLite copy the
// bytes, so the string need not outlive the call. An empty string is bound as empty text, not as
// NULL.
void BindText(sqlite3_stmt* statement, int index, const std::string& text) {
    sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

// The index on players.name is not unique: CreatePlayer keeps names apart by looking first.
// unique_device_id may be NULL in many rows at once, since NULLs do not clash under UNIQUE, which
// lets MovePlayerToDevice leave a player without a device. level_plays has one row per player, and
// its quantity column is added by Open, for new files too.
constexpr const char* Schema = R"sql(
CREATE TABLE IF NOT EXISTS players (
    id TEXT PRIMARY KEY,
    unique_device_id TEXT UNIQUE,
    name TEXT,
    created_ticks INTEGER NOT NULL,
    data BLOB
);
CREATE INDEX IF NOT EXISTS players_by_name ON players (name);
CREATE TABLE IF NOT EXISTS devices (
    device_id TEXT PRIMARY KEY,
    version TEXT,
    first_seen_ticks INTEGER NOT NULL,
    last_seen_ticks INTEGER NOT NULL,
    proxy_calls INTEGER NOT NULL DEFAULT 0
);
CREATE TABLE IF NOT EXISTS guild_state (
    key TEXT PRIMARY KEY,
    data BLOB
);
CREATE TABLE IF NOT EXISTS level_plays (
    player_id TEXT PRIMARY KEY,
    level_id INTEGER NOT NULL,
    state INTEGER NOT NULL,
    rewards BLOB
);
)sql";

}  // namespace

// Closing needs all statements finalized, which holds because they live only inside the methods.
// The handle can also be set after a failed Open, and it is released here as well.
Database::~Database() {
    if (db_ != nullptr) {
        sqlite3_close(db_);
    }
}

bool Database::Open(const std::string& path, std::string& problem) {
    std::lock_guard lock(mutex_);
    if (sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        // SQLite usually hands back a handle even when opening fails, and the error text is read
        // from it; a null handle means it could not allocate one.
        problem = "cannot open " + path + ": " + (db_ != nullptr ? sqlite3_errmsg(db_) : "out of memory");
        return false;
    }
    // Waits up to 2000 ms for a lock held by another connection before a statement fails as busy.
    sqlite3_busy_timeout(db_, 2000);
    // Write-ahead logging lets other connections read while one writes. The schema runs on each
    // opening and leaves tables that are already there alone.
    if (!Exec("PRAGMA journal_mode=WAL;", problem) || !Exec(Schema, problem)) return false;
    // A file made before the raids' quantity was kept gets its column; one that has it refuses the
    // change, which leaves it as it is.
    std::string existing;
    // The message of a refused change goes into a string of its own, so the caller's `problem`
    // stays untouched when Open succeeds.
    Exec("ALTER TABLE level_plays ADD COLUMN quantity INTEGER NOT NULL DEFAULT 1;", existing);
    return true;
}

// Runs SQL without parameters, possibly several statements as in Schema, and drops any rows. Apart
// from Open, the callers use it to begin and end transactions. The caller holds mutex_; `problem`
// is written only on failure.
bool Database::Exec(const char* sql, std::string& problem) {
    char* message = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &message) != SQLITE_OK) {
        problem = message != nullptr ? message : "sqlite error";
        // The message was allocated by SQLite and must go back through its own free, after the
        // text has been copied; freeing null does nothing.
        sqlite3_free(message);
        return false;
    }
    return true;
}

// One upsert both registers and counts. A first call at ticks 100 stores 100 as first and last
// seen with 1 call; a second at 250 keeps first seen 100, sets last seen 250 and makes the count
// 2.
bool Database::RecordProxyCall(const std::string& deviceId, const std::string& version, std::int64_t ticks) {
    std::lock_guard lock(mutex_);
    Statement statement = Prepare(db_, R"sql(
        INSERT INTO devices (device_id, version, first_seen_ticks, last_seen_ticks, proxy_calls)
        VALUES (?1, ?2, ?3, ?3, 1)
        ON CONFLICT(device_id) DO UPDATE SET
            version = excluded.version,
            last_seen_ticks = excluded.last_seen_ticks,
            proxy_calls = proxy_calls + 1)sql");
    if (!statement) {
        return false;
    }
    BindText(statement.get(), 1, deviceId);
    BindText(statement.get(), 2, version);
    sqlite3_bind_int64(statement.get(), 3, ticks);
    return sqlite3_step(statement.get()) == SQLITE_DONE;
}

// A failed query also gives 0, so the result does not tell it from a device that never called.
int Database::ProxyCalls(const std::string& deviceId) {
    std::lock_guard lock(mutex_);
    Statement statement = Prepare(db_, "SELECT proxy_calls FROM devices WHERE device_id = ?1");
    if (!statement) {
        return 0;
    }
    BindText(statement.get(), 1, deviceId);
    return sqlite3_step(statement.get()) == SQLITE_ROW ? sqlite3_column_int(statement.get(), 0) : 0;
}

// The name is looked up before the insert, so NameTaken is the answer when both name and device
// are in use. Holding mutex_ over both steps keeps another thread of this Database from inserting
// the same name in between.
Database::Insert Database::CreatePlayer(const std::string& id, const std::string& deviceId, const std::string& name,
                                        std::int64_t ticks, const std::vector<std::uint8_t>& record) {
    std::lock_guard lock(mutex_);
    {
        Statement taken = Prepare(db_, "SELECT 1 FROM players WHERE name = ?1");
        if (!taken) {
            return Insert::Failed;
        }
        BindText(taken.get(), 1, name);
        if (sqlite3_step(taken.get()) == SQLITE_ROW) {
            return Insert::NameTaken;
        }
    }
    Statement statement = Prepare(
        db_, "INSERT INTO players (id, unique_device_id, name, created_ticks, data) VALUES (?1, ?2, ?3, ?4, ?5)");
    if (!statement) {
        return Insert::Failed;
    }
    BindText(statement.get(), 1, id);
    BindText(statement.get(), 2, deviceId);
    BindText(statement.get(), 3, name);
    sqlite3_bind_int64(statement.get(), 4, ticks);
    sqlite3_bind_blob(statement.get(), 5, record.data(), static_cast<int>(record.size()), SQLITE_TRANSIENT);
    const int result = sqlite3_step(statement.get());
    // The name has no constraint, so what can clash here is the device or the id; both are
    // reported as DeviceTaken.
    if (result == SQLITE_CONSTRAINT) {
        return Insert::DeviceTaken;
    }
    return result == SQLITE_DONE ? Insert::Created : Insert::Failed;
}

// Expects SQL with one text parameter and the record in column 0. An empty result stands for no
// such player, an empty record or a failed query alike.
std::vector<std::uint8_t> Database::PlayerBy(const char* sql, const std::string& key) {
    std::lock_guard lock(mutex_);
    Statement statement = Prepare(db_, sql);
    if (!statement) {
        return {};
    }
    BindText(statement.get(), 1, key);
    if (sqlite3_step(statement.get()) != SQLITE_ROW) {
        return {};
    }
    // The pointer belongs to the statement and is valid only until it is stepped or finalized, so
    // the bytes are copied before returning. SQLite gives null for NULL and for a blob of no
    // bytes.
    const auto* data = static_cast<const std::uint8_t*>(sqlite3_column_blob(statement.get(), 0));
    const int size = sqlite3_column_bytes(statement.get(), 0);
    return data != nullptr && size > 0 ? std::vector<std::uint8_t>(data, data + size) : std::vector<std::uint8_t>{};
}

std::vector<std::uint8_t> Database::PlayerByDevice(const std::string& deviceId) {
    return PlayerBy("SELECT data FROM players WHERE unique_device_id = ?1", deviceId);
}

std::vector<std::uint8_t> Database::PlayerById(const std::string& id) {
    return PlayerBy("SELECT data FROM players WHERE id = ?1", id);
}

std::vector<std::uint8_t> Database::PlayerByName(const std::string& name) {
    return PlayerBy("SELECT data FROM players WHERE name = ?1", name);
}

// Copies the whole table into memory under the lock. Rows with no data are left out, so the count
// can be lower than the number of players.
std::vector<std::vector<std::uint8_t>> Database::PlayerRecords() {
    std::lock_guard lock(mutex_);
    std::vector<std::vector<std::uint8_t>> records;
    Statement statement = Prepare(db_, "SELECT data FROM players");
    if (!statement) return records;
    while (sqlite3_step(statement.get()) == SQLITE_ROW) {
        const auto* data = static_cast<const std::uint8_t*>(sqlite3_column_blob(statement.get(), 0));
        const int size = sqlite3_column_bytes(statement.get(), 0);
        if (data != nullptr && size > 0) records.emplace_back(data, data + size);
    }
    return records;
}

bool Database::SavePlayer(const std::string& id, const std::vector<std::uint8_t>& record) {
    std::lock_guard lock(mutex_);
    return UpdatePlayer(id, record);
}

// The former holder is released before the player takes the device; the other way round the UNIQUE
// constraint would refuse the second row.
bool Database::MovePlayerToDevice(const std::string& id, const std::string& deviceId,
                                  const std::vector<std::uint8_t>& record) {
    std::lock_guard lock(mutex_);
    std::string problem;
    // IMMEDIATE takes the write lock at the start, so a busy database is found out before anything
    // has changed.
    if (!Exec("BEGIN IMMEDIATE", problem)) return false;
    bool moved = false;
    // The id test leaves the player alone if it already holds this device; only another holder is
    // set to NULL.
    Statement release = Prepare(db_, "UPDATE players SET unique_device_id = NULL WHERE unique_device_id = ?1 AND id <> ?2");
    if (release) {
        BindText(release.get(), 1, deviceId);
        BindText(release.get(), 2, id);
        Statement take = Prepare(db_, "UPDATE players SET unique_device_id = ?2, data = ?3 WHERE id = ?1");
        if (sqlite3_step(release.get()) == SQLITE_DONE && take) {
            BindText(take.get(), 1, id);
            BindText(take.get(), 2, deviceId);
            sqlite3_bind_blob(take.get(), 3, record.data(), static_cast<int>(record.size()), SQLITE_TRANSIENT);
            // An UPDATE that matches no row still ends with SQLITE_DONE, so the change count shows
            // whether the player exists. With an unknown id it is 0, and the rollback gives the
            // device back to its former holder.
            moved = sqlite3_step(take.get()) == SQLITE_DONE && sqlite3_changes(db_) == 1;
        }
    }
    Exec(moved ? "COMMIT" : "ROLLBACK", problem);
    return moved;
}

// Needs mutex_ held, also because sqlite3_changes reports the connection's latest write, which
// another thread could replace. SQLite counts matched rows, so saving an identical record still
// gives 1 and succeeds.
bool Database::UpdatePlayer(const std::string& id, const std::vector<std::uint8_t>& record) {
    Statement statement = Prepare(db_, "UPDATE players SET data = ?2 WHERE id = ?1");
    if (!statement) {
        return false;
    }
    BindText(statement.get(), 1, id);
    sqlite3_bind_blob(statement.get(), 2, record.data(), static_cast<int>(record.size()), SQLITE_TRANSIENT);
    return sqlite3_step(statement.get()) == SQLITE_DONE && sqlite3_changes(db_) == 1;
}

// No row and a failed query both give nullopt.
std::optional<Database::LevelPlay> Database::LastLevelPlay(const std::string& playerId) {
    std::lock_guard lock(mutex_);
    Statement statement = Prepare(db_, "SELECT level_id, state, rewards, quantity FROM level_plays WHERE player_id = ?1");
    if (!statement) {
        return std::nullopt;
    }
    BindText(statement.get(), 1, playerId);
    if (sqlite3_step(statement.get()) != SQLITE_ROW) {
        return std::nullopt;
    }
    LevelPlay play;
    play.LevelId = sqlite3_column_int(statement.get(), 0);
    // The known states are 0 to 4: a stored 4 becomes Raided, while 5 or -1 falls back to Over.
    const int state = sqlite3_column_int(statement.get(), 1);
    // A state this server does not know (a file from elsewhere) counts as a level that is over.
    play.State = state >= 0 && state <= static_cast<int>(PlayState::Raided) ? static_cast<PlayState>(state)
                                                                            : PlayState::Over;
    const auto* data = static_cast<const std::uint8_t*>(sqlite3_column_blob(statement.get(), 2));
    const int size = sqlite3_column_bytes(statement.get(), 2);
    if (data != nullptr && size > 0) {
        play.Rewards.assign(data, data + size);
    }
    play.Quantity = sqlite3_column_int(statement.get(), 3);
    return play;
}

bool Database::SetLevelPlay(const std::string& playerId, const LevelPlay& play) {
    std::lock_guard lock(mutex_);
    return UpsertLevelPlay(playerId, play);
}

// Replaces the player's single row as a whole, so the rewards of the previous level are gone once
// a new play is written, even when the new rewards are empty.
bool Database::UpsertLevelPlay(const std::string& playerId, const LevelPlay& play) {
    Statement statement = Prepare(db_, R"sql(
        INSERT INTO level_plays (player_id, level_id, state, rewards, quantity) VALUES (?1, ?2, ?3, ?4, ?5)
        ON CONFLICT(player_id) DO UPDATE SET
            level_id = excluded.level_id, state = excluded.state, rewards = excluded.rewards, quantity = excluded.quantity
    )sql");
    if (!statement) {
        return false;
    }
    BindText(statement.get(), 1, playerId);
    sqlite3_bind_int(statement.get(), 2, play.LevelId);
    sqlite3_bind_int(statement.get(), 3, static_cast<int>(play.State));
    sqlite3_bind_blob(statement.get(), 4, play.Rewards.data(), static_cast<int>(play.Rewards.size()),
                      SQLITE_TRANSIENT);
    sqlite3_bind_int(statement.get(), 5, play.Quantity);
    return sqlite3_step(statement.get()) == SQLITE_DONE;
}

// A null `record` stores only the level's state. An unknown player id makes UpdatePlayer fail and
// undoes everything.
bool Database::StoreLevelAction(const std::string& playerId, const std::vector<std::uint8_t>* record,
                                const LevelPlay& play) {
    std::lock_guard lock(mutex_);
    std::string problem;
    if (!Exec("BEGIN IMMEDIATE;", problem)) {
        return false;
    }
    if ((record == nullptr || UpdatePlayer(playerId, *record)) && UpsertLevelPlay(playerId, play) &&
        Exec("COMMIT;", problem)) {
        return true;
    }
    // Also reached when COMMIT itself fails; ending the transaction here lets the next BEGIN on
    // this connection succeed.
    Exec("ROLLBACK;", problem);
    return false;
}

std::vector<std::uint8_t> Database::GuildState(const std::string& key) {
    std::lock_guard lock(mutex_);
    Statement statement = Prepare(db_, "SELECT data FROM guild_state WHERE key = ?1");
    if (!statement) {
        return {};
    }
    BindText(statement.get(), 1, key);
    if (sqlite3_step(statement.get()) != SQLITE_ROW) {
        return {};
    }
    const auto* data = static_cast<const std::uint8_t*>(sqlite3_column_blob(statement.get(), 0));
    // A stored record without bytes gives a null pointer and size 0, which makes an empty vector,
    // the same answer as for a missing key.
    return std::vector<std::uint8_t>(data, data + sqlite3_column_bytes(statement.get(), 0));
}

// Takes no lock here, since GuildStateRowsWithPrefix does so and a second lock on the same thread
// would hang. The records are moved out of the rows, not copied again.
std::vector<std::vector<std::uint8_t>> Database::GuildStatesWithPrefix(const std::string& prefix, int limit) {
    std::vector<std::vector<std::uint8_t>> records;
    for (auto& row : GuildStateRowsWithPrefix(prefix, limit)) records.push_back(std::move(row.second));
    return records;
}

std::vector<std::pair<std::string, std::vector<std::uint8_t>>> Database::GuildStateRowsWithPrefix(const std::string& prefix, int limit) {
    std::lock_guard lock(mutex_);
    std::vector<std::pair<std::string, std::vector<std::uint8_t>>> rows;
    // The prefix is compared as a bound text, never spliced into the statement.
    Statement statement = Prepare(db_, "SELECT key, data FROM guild_state WHERE substr(key, 1, ?2) = ?1 ORDER BY key LIMIT ?3");
    // SQLite reads a negative LIMIT as no limit at all, so such values are stopped here and give
    // no rows.
    if (!statement || limit <= 0) return rows;
    BindText(statement.get(), 1, prefix);
    sqlite3_bind_int(statement.get(), 2, static_cast<int>(prefix.size()));
    sqlite3_bind_int(statement.get(), 3, limit);
    while (sqlite3_step(statement.get()) == SQLITE_ROW) {
        const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(statement.get(), 0));
        const auto* data = static_cast<const std::uint8_t*>(sqlite3_column_blob(statement.get(), 1));
        const int size = sqlite3_column_bytes(statement.get(), 1);
        // Rows without data are dropped after LIMIT has counted them, so fewer than `limit` rows
        // can come back though more match.
        if (key != nullptr && data != nullptr && size > 0) rows.emplace_back(key, std::vector<std::uint8_t>(data, data + size));
    }
    return rows;
}

// `after` is exclusive. With keys p1 to p5, prefix p, after p1 and limit 2, the query yields p5,
// p4 and the reversal returns p4, p5; ascending order with the same limit would have given p2, p3.
std::vector<std::pair<std::string, std::vector<std::uint8_t>>> Database::LastGuildStateRowsAfter(const std::string& prefix,
                                                                                                  const std::string& after, int limit) {
    std::lock_guard lock(mutex_);
    std::vector<std::pair<std::string, std::vector<std::uint8_t>>> rows;
    // Newest first from the key index, then turned back into the keys' order.
    Statement statement = Prepare(db_, "SELECT key, data FROM guild_state WHERE substr(key, 1, ?2) = ?1 AND key > ?3 "
                                       "ORDER BY key DESC LIMIT ?4");
    if (!statement || limit <= 0) return rows;
    BindText(statement.get(), 1, prefix);
    sqlite3_bind_int(statement.get(), 2, static_cast<int>(prefix.size()));
    BindText(statement.get(), 3, after);
    sqlite3_bind_int(statement.get(), 4, limit);
    while (sqlite3_step(statement.get()) == SQLITE_ROW) {
        const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(statement.get(), 0));
        const auto* data = static_cast<const std::uint8_t*>(sqlite3_column_blob(statement.get(), 1));
        const int size = sqlite3_column_bytes(statement.get(), 1);
        if (key != nullptr && data != nullptr && size > 0) rows.emplace_back(key, std::vector<std::uint8_t>(data, data + size));
    }
    std::reverse(rows.begin(), rows.end());
    return rows;
}

bool Database::SetGuildState(const std::string& key, const std::vector<std::uint8_t>& data) {
    std::lock_guard lock(mutex_);
    return UpsertGuildState(key, data);
}

bool Database::SetGuildStates(const std::vector<std::pair<std::string, std::vector<std::uint8_t>>>& rows) {
    return SetGuildStatesAndPlayers(rows, {});
}

// Rows are applied in the order given, so a key listed twice keeps its last data. Two empty lists
// commit an empty transaction and return true.
bool Database::SetGuildStatesAndPlayers(const std::vector<std::pair<std::string, std::vector<std::uint8_t>>>& rows,
                                        const std::vector<std::pair<std::string, std::vector<std::uint8_t>>>& players) {
    std::lock_guard lock(mutex_);
    std::string problem;
    if (!Exec("BEGIN IMMEDIATE;", problem)) return false;
    bool written = true;
    // Once one write fails, the && skips the remaining ones in both loops, and the transaction is
    // rolled back.
    for (const auto& [key, data] : rows) written = written && UpsertGuildState(key, data);
    // Players are only updated, never created: one unknown id undoes the guild rows as well.
    for (const auto& [id, record] : players) written = written && UpdatePlayer(id, record);
    if (written && Exec("COMMIT;", problem)) return true;
    Exec("ROLLBACK;", problem);
    return false;
}

// Creates the key or replaces its data; unlike UpdatePlayer it needs no existing row. The caller
// holds mutex_.
bool Database::UpsertGuildState(const std::string& key, const std::vector<std::uint8_t>& data) {
    Statement statement = Prepare(db_, "INSERT INTO guild_state (key, data) VALUES (?1, ?2) "
                                       "ON CONFLICT(key) DO UPDATE SET data = excluded.data");
    if (!statement) {
        return false;
    }
    BindText(statement.get(), 1, key);
    sqlite3_bind_blob(statement.get(), 2, data.data(), static_cast<int>(data.size()), SQLITE_TRANSIENT);
    return sqlite3_step(statement.get()) == SQLITE_DONE;
}

}  // namespace DevServer
