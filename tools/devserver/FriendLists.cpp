#include "FriendLists.h"

#include <algorithm>
#include <cstdint>
#include <sstream>

#include "Database.h"

namespace DevServer {

namespace {

std::string ListKey(FriendLists::List list, const std::string& playerId) {
    switch (list) {
    case FriendLists::List::Friends: return "friends:" + playerId;
    case FriendLists::List::Received: return "friends-received:" + playerId;
    case FriendLists::List::Sent: return "friends-sent:" + playerId;
    }
    return {};
}

// One id a line; ids are the server's own and hold no line break.
void StoreIds(Database& db, FriendLists::List list, const std::string& playerId, const std::vector<std::string>& ids) {
    std::string text;
    for (const std::string& id : ids) text += id + '\n';
    db.SetGuildState(ListKey(list, playerId), std::vector<std::uint8_t>(text.begin(), text.end()));
}

}  // namespace

std::vector<std::string> FriendLists::Ids(Database& db, List list, const std::string& playerId) {
    const std::vector<std::uint8_t> stored = db.GuildState(ListKey(list, playerId));
    std::istringstream lines(std::string(stored.begin(), stored.end()));
    std::vector<std::string> ids;
    for (std::string id; std::getline(lines, id);) {
        if (!id.empty()) ids.push_back(id);
    }
    return ids;
}

bool FriendLists::Holds(Database& db, List list, const std::string& playerId, const std::string& id) {
    const auto ids = Ids(db, list, playerId);
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

void FriendLists::Append(Database& db, List list, const std::string& playerId, const std::string& id) {
    auto ids = Ids(db, list, playerId);
    if (std::find(ids.begin(), ids.end(), id) != ids.end()) return;
    ids.push_back(id);
    StoreIds(db, list, playerId, ids);
}

bool FriendLists::Drop(Database& db, List list, const std::string& playerId, const std::string& id) {
    auto ids = Ids(db, list, playerId);
    const auto it = std::find(ids.begin(), ids.end(), id);
    if (it == ids.end()) return false;
    ids.erase(it);
    StoreIds(db, list, playerId, ids);
    return true;
}

void FriendLists::Request(Database& db, const std::string& senderId, const std::string& receiverId) {
    Append(db, List::Sent, senderId, receiverId);
    Append(db, List::Received, receiverId, senderId);
}

void FriendLists::Untie(Database& db, const std::string& playerId, const std::string& otherId) {
    Drop(db, List::Friends, playerId, otherId);
    Drop(db, List::Friends, otherId, playerId);
    Drop(db, List::Received, playerId, otherId);
    Drop(db, List::Sent, otherId, playerId);
    Drop(db, List::Sent, playerId, otherId);
    Drop(db, List::Received, otherId, playerId);
}

}  // namespace DevServer
