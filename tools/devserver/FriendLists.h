#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace DevServer {

class Database;

// Each player's three lists of other players: friends, requests received, requests sent. Every tie
// is kept on both sides (a request is in the sender's sent list and the receiver's received list),
// and every change is made with the database's edit lock held, through a `Change`.
class FriendLists {
public:
    enum class List { Friends, Received, Sent };

    static std::vector<std::string> Ids(Database& db, List list, const std::string& playerId);
    static bool Holds(Database& db, List list, const std::string& playerId, const std::string& id);

    // A change of several lists and the news it raises: read through the database, kept here, and
    // written by `Commit` in one transaction, so that a server killed in between keeps the whole
    // change or none of it (never a friendship on one side, or a request gone with no friendship).
    class Change {
    public:
        explicit Change(Database& db) : db_(db) {}
        const std::vector<std::string>& Ids(List list, const std::string& playerId);
        bool Holds(List list, const std::string& playerId, const std::string& id);
        // Adds the id once; a second add leaves the list as it was.
        void Append(List list, const std::string& playerId, const std::string& id);
        // True when the id was there.
        bool Drop(List list, const std::string& playerId, const std::string& id);
        // A request from `senderId` to `receiverId`, on both sides.
        void Request(const std::string& senderId, const std::string& receiverId);
        // Removes every tie between two players: friendship both ways and requests either way.
        void Untie(const std::string& playerId, const std::string& otherId);
        // The news of that kind raised for the player, with the change.
        void Raise(const std::string& playerId, std::int32_t flag);
        // Writes every list changed and every news raised, all or none; false when nothing was written.
        [[nodiscard]] bool Commit();

    private:
        std::vector<std::string>& Loaded(List list, const std::string& playerId);

        Database& db_;
        std::map<std::string, std::vector<std::string>> lists_;
        std::set<std::string> changed_;
        std::map<std::string, std::vector<std::uint8_t>> news_;
    };
};

}  // namespace DevServer
