#pragma once

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

struct sqlite3;

namespace DevServer {

// The server's state in SQLite. Every statement is prepared with bound parameters. Requests are
// served on several threads; one lock keeps the connection to one of them at a time.
class Database {
public:
    Database() = default;
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // Opens (creating when missing) and brings the schema up to date.
    bool Open(const std::string& path, std::string& problem);

    // A device asked the proxy for its addresses.
    bool RecordProxyCall(const std::string& deviceId, const std::string& version, std::int64_t ticks);
    // How often a device asked; 0 when never.
    int ProxyCalls(const std::string& deviceId);

    enum class Insert { Created, NameTaken, DeviceTaken, Failed };
    // A new player with its encoded record; names and devices are unique.
    Insert CreatePlayer(const std::string& id, const std::string& deviceId, const std::string& name,
                        std::int64_t ticks, const std::vector<std::uint8_t>& record);
    // The encoded record of a player, by device or by id; empty when there is none.
    std::vector<std::uint8_t> PlayerByDevice(const std::string& deviceId);
    std::vector<std::uint8_t> PlayerById(const std::string& id);
    // By the name the player was created with, compared exactly; empty when no player has it.
    std::vector<std::uint8_t> PlayerByName(const std::string& name);
    // Every player's encoded record, in no particular order.
    std::vector<std::vector<std::uint8_t>> PlayerRecords();
    // Replaces the encoded record of an existing player; false when there is none.
    bool SavePlayer(const std::string& id, const std::vector<std::uint8_t>& record);
    // An account moved onto a device: the player (with its new encoded record) is now the device's,
    // and the device's former player, if another, keeps no device. All or nothing; false when
    // there is no such player.
    bool MovePlayerToDevice(const std::string& id, const std::string& deviceId, const std::vector<std::uint8_t>& record);

    // Where a player's last level stands: opened (by "open_level", "replay_level" or "retry_level"),
    // won (its rewards kept for one double loot), doubled, over (failed or quit), or raided (the
    // raid's rewards kept for one double loot).
    enum class PlayState { Opened = 0, Won = 1, Doubled = 2, Over = 3, Raided = 4 };
    struct LevelPlay {
        std::int32_t LevelId = 0;
        PlayState State = PlayState::Over;
        // The encoded rewards of a won level or a raid.
        std::vector<std::uint8_t> Rewards;
        // The raids the rewards are of (1 for a level played).
        std::int32_t Quantity = 1;
    };
    // The player's last level, or none when the player never opened one.
    std::optional<LevelPlay> LastLevelPlay(const std::string& playerId);
    bool SetLevelPlay(const std::string& playerId, const LevelPlay& play);
    // The end of a level action in one transaction: the player's new record (when given) and the
    // level's next state are stored together or not at all, so a server killed in between never
    // keeps a paid player beside a level still open.
    bool StoreLevelAction(const std::string& playerId, const std::vector<std::uint8_t>* record, const LevelPlay& play);

    // The guilds' state (guilds, invitations, join requests, news flags), each an encoded record under
    // a key of its kind; empty when nothing is stored there.
    std::vector<std::uint8_t> GuildState(const std::string& key);
    bool SetGuildState(const std::string& key, const std::vector<std::uint8_t>& data);
    // Several keys written in one transaction, all or none: a change that spans records (a membership,
    // its guild and the invitations) is never left half-written by a server killed in between.
    bool SetGuildStates(const std::vector<std::pair<std::string, std::vector<std::uint8_t>>>& rows);
    // Guild rows and the encoded records of existing players (by id) in one transaction, all or
    // none: a founding with its founder's payment, a donation with both purses it moves between.
    bool SetGuildStatesAndPlayers(const std::vector<std::pair<std::string, std::vector<std::uint8_t>>>& rows,
                                  const std::vector<std::pair<std::string, std::vector<std::uint8_t>>>& players);
    // The stored records whose keys begin with `prefix`, in the keys' order, at most `limit` of them
    // (a search lists a bounded page, however many guilds are stored).
    std::vector<std::vector<std::uint8_t>> GuildStatesWithPrefix(const std::string& prefix, int limit);
    // The same with each record's key, for rows whose key carries an order of their own (a chat's times).
    std::vector<std::pair<std::string, std::vector<std::uint8_t>>> GuildStateRowsWithPrefix(const std::string& prefix, int limit);
    // The last `limit` rows (in the keys' order) whose keys begin with `prefix` and sort after `after`:
    // the newest of a chat written since a time, however many rows came before.
    std::vector<std::pair<std::string, std::vector<std::uint8_t>>> LastGuildStateRowsAfter(const std::string& prefix, const std::string& after,
                                                                                            int limit);

    // Held by an action across reading, changing and storing a player, so that two requests on
    // the same player at once do not lose one of the changes.
    std::unique_lock<std::mutex> EditLock() { return std::unique_lock(editMutex_); }

private:
    bool Exec(const char* sql, std::string& problem);
    // The statements themselves; the caller holds the connection's lock.
    bool UpdatePlayer(const std::string& id, const std::vector<std::uint8_t>& record);
    bool UpsertLevelPlay(const std::string& playerId, const LevelPlay& play);
    bool UpsertGuildState(const std::string& key, const std::vector<std::uint8_t>& data);
    // The record of the one player that `sql` selects by its one bound key.
    std::vector<std::uint8_t> PlayerBy(const char* sql, const std::string& key);

    std::mutex mutex_;
    std::mutex editMutex_;
    sqlite3* db_ = nullptr;
};

}  // namespace DevServer
