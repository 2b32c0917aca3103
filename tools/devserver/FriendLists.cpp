/*
 * Keeps each list as one text row of the database's guild states, one id a line. The static
 * functions read the rows directly, while a Change loads a list on first use, edits its own copy
 * and notes the key of what it altered. Commit then hands the altered lists and the raised news to
 * the database in one call. The edit lock must be held from the first read to Commit, because
 * whole rows are written back and would overwrite an edit made in between.
 */
#include "FriendLists.h"

#include <algorithm>
#include <cstdint>
#include <sstream>

#include "Database.h"
#include "NewsLog.h"

namespace DevServer {

namespace {

// The prefix keeps a player's three rows apart: the sent list of "7" is "friends-sent:7".
std::string ListKey(FriendLists::List list, const std::string& playerId) {
    switch (list) {
    case FriendLists::List::Friends: return "friends:" + playerId;
    case FriendLists::List::Received: return "friends-received:" + playerId;
    case FriendLists::List::Sent: return "friends-sent:" + playerId;
    }
    return {};
}

// Blank lines are skipped, so an empty row gives an empty list and "a\nb\n" gives two ids.
std::vector<std::string> ParseIds(const std::vector<std::uint8_t>& stored) {
    std::istringstream lines(std::string(stored.begin(), stored.end()));
    std::vector<std::string> ids;
    for (std::string id; std::getline(lines, id);) {
        if (!id.empty()) ids.push_back(id);
    }
    return ids;
}

// One id a line; ids are the server's own and hold no line break.
std::vector<std::uint8_t> IdsText(const std::vector<std::string>& ids) {
    std::string text;
    for (const std::string& id : ids) text += id + '\n';
    return std::vector<std::uint8_t>(text.begin(), text.end());
}

}  // namespace

// Reads the stored row on each call, so edits waiting in a Change don't show here until it
// commits.
std::vector<std::string> FriendLists::Ids(Database& db, List list, const std::string& playerId) {
    return ParseIds(db.GuildState(ListKey(list, playerId)));
}

bool FriendLists::Holds(Database& db, List list, const std::string& playerId, const std::string& id) {
    const auto ids = Ids(db, list, playerId);
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

std::vector<std::string>& FriendLists::Change::Loaded(List list, const std::string& playerId) {
    const std::string key = ListKey(list, playerId);
    auto found = lists_.find(key);
    // Empty lists are cached too. Inserting into a std::map moves no other element, so references
    // handed out earlier stay valid while further lists load.
    if (found == lists_.end()) found = lists_.emplace(key, ParseIds(db_.GuildState(key))).first;
    return found->second;
}

const std::vector<std::string>& FriendLists::Change::Ids(List list, const std::string& playerId) { return Loaded(list, playerId); }

bool FriendLists::Change::Holds(List list, const std::string& playerId, const std::string& id) {
    const auto& ids = Loaded(list, playerId);
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

void FriendLists::Change::Append(List list, const std::string& playerId, const std::string& id) {
    auto& ids = Loaded(list, playerId);
    // Returning before the key is marked keeps a duplicate from causing a write.
    if (std::find(ids.begin(), ids.end(), id) != ids.end()) return;
    ids.push_back(id);
    changed_.insert(ListKey(list, playerId));
}

bool FriendLists::Change::Drop(List list, const std::string& playerId, const std::string& id) {
    auto& ids = Loaded(list, playerId);
    const auto it = std::find(ids.begin(), ids.end(), id);
    if (it == ids.end()) return false;
    ids.erase(it);
    changed_.insert(ListKey(list, playerId));
    return true;
}

void FriendLists::Change::Request(const std::string& senderId, const std::string& receiverId) {
    Append(List::Sent, senderId, receiverId);
    Append(List::Received, receiverId, senderId);
}

// Drop ignores an id that isn't there, so this works whichever ties exist, and only the lists that
// really lose an id are marked for writing.
void FriendLists::Change::Untie(const std::string& playerId, const std::string& otherId) {
    Drop(List::Friends, playerId, otherId);
    Drop(List::Friends, otherId, playerId);
    Drop(List::Received, playerId, otherId);
    Drop(List::Sent, otherId, playerId);
    Drop(List::Sent, playerId, otherId);
    Drop(List::Received, otherId, playerId);
}

void FriendLists::Change::Raise(const std::string& playerId, std::int32_t flag) {
    const std::string key = NewsLog::Key(playerId);
    auto found = news_.find(key);
    // A second raise for the same player builds on the news already waiting here, not on the
    // stored row, so both flags end up in the one row written.
    news_[key] = NewsLog::Raised(found != news_.end() ? found->second : db_.GuildState(key), flag);
}

bool FriendLists::Change::Commit() {
    std::vector<std::pair<std::string, std::vector<std::uint8_t>>> rows;
    // at() finds every key, since a key is marked only after Loaded has cached its list. A list
    // that lost its last id is written as an empty row.
    for (const std::string& key : changed_) rows.emplace_back(key, IdsText(lists_.at(key)));
    for (const auto& [key, news] : news_) rows.emplace_back(key, news);
    // A change that altered nothing succeeds without a database write.
    if (rows.empty()) return true;
    return db_.SetGuildStates(rows);
}

}  // namespace DevServer
