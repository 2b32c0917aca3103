#pragma once

#include <string>
#include <vector>

namespace DevServer {

class Database;

// Each player's three lists of other players: friends, requests received, requests sent. Every tie
// is kept on both sides (a request is in the sender's sent list and the receiver's received list),
// and every change is made with the database's edit lock held.
class FriendLists {
public:
    enum class List { Friends, Received, Sent };

    static std::vector<std::string> Ids(Database& db, List list, const std::string& playerId);
    static bool Holds(Database& db, List list, const std::string& playerId, const std::string& id);
    // Adds the id once; a second add leaves the list as it was.
    static void Append(Database& db, List list, const std::string& playerId, const std::string& id);
    // True when the id was there.
    static bool Drop(Database& db, List list, const std::string& playerId, const std::string& id);
    // A request from `senderId` to `receiverId`, on both sides.
    static void Request(Database& db, const std::string& senderId, const std::string& receiverId);
    // Removes every tie between two players: friendship both ways and requests either way.
    static void Untie(Database& db, const std::string& playerId, const std::string& otherId);
};

}  // namespace DevServer
