#pragma once

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

namespace Platform {

enum class PermissionOutcome { Granted = 0, Refused = 1, RefusedForGood = 2 };

// The Android runtime permissions stand-in. Headless there is no system dialogue: each permission has a
// granted flag and a scripted answer that a request gets (the next frame-free call back, as a dialogue
// closing would). Every request is recorded. The SDK level defaults to 22, where no runtime permission is
// asked.
class AndroidPermissions {
public:
    static inline int SdkLevel = 22;

    static bool IsGranted(const std::string& permission);
    static void SetGranted(const std::string& permission, bool granted);
    // The answer the next requests of a permission get (Granted when none is set).
    static void SetAnswer(const std::string& permission, PermissionOutcome outcome);
    static void Request(const std::string& permission, const std::function<void(PermissionOutcome)>& answered);
    static const std::vector<std::string>& Requests() { return requests_; }
    static void Reset();

private:
    static inline std::unordered_map<std::string, bool> granted_;
    static inline std::unordered_map<std::string, PermissionOutcome> answers_;
    static inline std::vector<std::string> requests_;
};

}  // namespace Platform
