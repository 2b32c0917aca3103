#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Platform {

// Stand-in for the social network's SDK: initialisation, login, the user's friends and app events.
// Every call is recorded; asynchronous calls wait until a test (or the runner) answers them with
// the Complete... operations, in the order they were asked. Nothing leaves the machine.
class SocialNetwork {
public:
    struct LoginResult {
        bool Success = false;
        bool Cancelled = false;
        std::string Error;
        std::string UserId;
    };
    struct FriendsResult {
        bool Success = false;
        std::vector<std::string> FriendIds;
    };
    // A graph query's answer: an error text (empty on success) and the result as JSON text.
    struct QueryResult {
        std::string Error;
        std::string ResultJson;
    };
    struct AppEvent {
        std::string Name;
        std::optional<float> ValueToSum;
        std::string Key;
        std::string Parameter;
    };

    static void Init(std::function<void()> completed);
    static bool IsInitialized();
    static void LogInWithReadPermissions(std::vector<std::string> permissions,
                                         std::function<void(const LoginResult&)> completed);
    static bool IsLoggedIn();
    static void LogOut();
    static void RequestFriends(std::function<void(const FriendsResult&)> completed);
    static void ActivateApp();
    static void GraphQuery(std::string path, std::function<void(const QueryResult&)> completed);
    static void LogAppEvent(std::string name, std::optional<float> valueToSum, std::string key, std::string parameter);

    // Script: answer the oldest waiting call of its kind. False when none waits.
    static bool CompleteInit(bool initialized);
    static bool CompleteLogin(const LoginResult& result);
    static bool CompleteFriends(const FriendsResult& result);
    static bool CompleteQuery(const QueryResult& result);
    // Script: the SDK starts logged in (a user left logged in on the device).
    static void SetLoggedIn(bool loggedIn);
    // Script: answer every later call of its kind at once instead of waiting.
    static void AnswerInitAtOnce(bool initialized);

    static int InitCalls();
    static int LoginCalls();
    static int LogOutCalls();
    static int FriendsCalls();
    static int ActivateCalls();
    static const std::vector<std::string>& Queries();
    static std::size_t WaitingInits();
    static std::size_t WaitingLogins();
    static const std::vector<AppEvent>& AppEvents();

    static void Release();
};

}  // namespace Platform
