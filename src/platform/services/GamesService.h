#pragma once

#include <deque>
#include <functional>
#include <string>

namespace Platform {

// Stand-in for the platform's games service behind the engine's social interface: authenticate the
// local user and read its id. Authentication waits until a test scripts its answer.
class GamesService {
public:
    // Start-up: the service with its default client configuration, its debug log, and as the
    // engine's active social platform.
    static void Initialize(bool debugLog) {
        State().Initialized = true;
        State().DebugLog = debugLog;
    }
    static void Activate() { State().Active = true; }
    static bool Initialized() { return State().Initialized; }
    static bool DebugLog() { return State().DebugLog; }
    static bool Active() { return State().Active; }

    static void Authenticate(std::function<void(bool success)> completed) {
        ++State().Calls;
        State().Waiting.push_back(std::move(completed));
    }
    static bool Authenticated() { return State().Authenticated; }
    // Empty until authenticated.
    static std::string LocalUserId() { return State().Authenticated ? State().UserId : std::string(); }

    // Script: answer the oldest waiting authentication; false when none waits.
    static bool CompleteAuthentication(bool success, std::string userId) {
        if (State().Waiting.empty()) return false;
        State().Authenticated = success;
        State().UserId = success ? std::move(userId) : std::string();
        auto completed = std::move(State().Waiting.front());
        State().Waiting.pop_front();
        if (completed) completed(success);
        return true;
    }
    static int Calls() { return State().Calls; }
    static void Release() { State() = Record{}; }

private:
    struct Record {
        bool Initialized = false;
        bool DebugLog = false;
        bool Active = false;
        bool Authenticated = false;
        std::string UserId;
        std::deque<std::function<void(bool)>> Waiting;
        int Calls = 0;
    };
    static Record& State() {
        static Record record;
        return record;
    }
};

}  // namespace Platform
