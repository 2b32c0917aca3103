#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "Answers.h"

namespace DevServer {

class Database;

// What a game action sees of its request.
struct RequestContext {
    std::string_view Body;
    // Filled with the server and maintenance times; a fault may have set an error or maintenance.
    Envelope Answer;
    // The server is to say it is in maintenance.
    bool Maintenance = false;
    // Where the client reaches this server, ending in a slash.
    std::string BaseUrl;
    Database* Db = nullptr;
    // The request's path (no leading slash) and the folder whose sub-folders are the bundles.
    std::string Path;
    std::string ContentDir;
    // Account linking's settings (see Options).
    int DeviceCodeMinutes = 10;
    bool FixedDeviceCodes = false;
};

struct Reply {
    int Status = 200;
    std::string ContentType = "application/x-msgpack";
    std::vector<std::uint8_t> Body;

    static Reply Record(std::vector<std::uint8_t> body);
    static Reply Text(int status, std::string_view text);
};

// The game actions by method and path ("api/player/heartbeat", no leading slash).
class Router {
public:
    using Handler = std::function<Reply(RequestContext&)>;
    enum class Lookup { Found, NoSuchPath, WrongMethod };

    void Add(std::string method, std::string path, Handler handler);
    // Every path that starts with `prefix`, when no exact path matches.
    void AddPrefix(std::string method, std::string prefix, Handler handler);
    const Handler* Find(const std::string& method, const std::string& path, Lookup& lookup) const;

private:
    std::map<std::string, std::map<std::string, Handler>> routes_;  // path -> method -> handler
    std::map<std::string, std::map<std::string, Handler>> prefixes_;  // prefix -> method -> handler
};

// Each family of actions registers itself.
void AddProxyRoutes(Router& router);
void AddPlayerRoutes(Router& router);
void AddBundleRoutes(Router& router);
void AddGuildMembershipRoutes(Router& router);
void AddGuildRoutes(Router& router);
void AddGuildSearchRoutes(Router& router);
void AddMailRoutes(Router& router);
void AddAccountRoutes(Router& router);
void AddRankingRoutes(Router& router);
void AddItemRoutes(Router& router);
void AddLevelResultRoutes(Router& router);
void AddRaidResultRoutes(Router& router);
void AddSettingsRoutes(Router& router);
void AddGameplayStatisticsRoutes(Router& router);
void AddDailyRoutes(Router& router);
void AddShopRoutes(Router& router);
void AddMultiplayerChestRoutes(Router& router);
void AddMultiplayerInventoryRoutes(Router& router);
// After the level results: it wraps their "open_level".
void AddLevelEntryRoutes(Router& router);
// Registered last: its answers replace the acknowledgements of the same actions.
void AddLairProgressRoutes(Router& router);
void AddBossRankRoutes(Router& router);
void AddAchievementRoutes(Router& router);
void AddGoldShopRoutes(Router& router);
void AddFriendRoutes(Router& router);
void AddDeveloperRoutes(Router& router);
void AddMultiplayerRoutes(Router& router);

}  // namespace DevServer
