#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Platform {

// Stand-in for the ad network's rewarded videos. The game initialises it with an app key and a
// unit, asks whether a placement has a video and shows one; the outcome events (opened, rewarded,
// closed, failed to show) come when a test or the runner scripts them. Every call is recorded; the
// app key is a setting of the game and is never written to the log.
class RewardedVideoNetwork {
public:
    enum class Outcome { Opened, Rewarded, Closed, ShowFailed };
    using Listener = std::function<void(Outcome, const std::string& placement)>;

    static void Init(const std::string& appKey, const std::string& unit);
    static bool IsInitialized();
    static const std::string& Unit();
    static bool IsAvailable(const std::string& placement);
    static void Show(const std::string& placement);
    // One listener (the game's video helper); setting it again replaces it, an empty one removes it.
    static void SetListener(Listener listener);
    static bool HasListener();

    // Script.
    static void SetAvailable(bool available);
    static void Raise(Outcome outcome);
    static const std::vector<std::string>& Shown();
    static int InitCalls();

    static void Release();
};

}  // namespace Platform
