#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/tasks/Task.h"

#include <functional>
#include <string>
#include <variant>

namespace Corvane::Jobs {

// A wait of the engine's task runner, kept by value so that a routine can yield it again and again.
using EngineWait = std::variant<std::monostate, Platform::WaitForSeconds, Platform::WaitForSecondsRealtime,
                                Platform::WaitUntil, Platform::WaitWhile, Platform::WaitForEndOfFrame>;

// Small waiting routines on the engine's task runner (they keep running while the frame loop is
// switched off and stop with the component that hosts them), and the host on which jobs run.
class JobManager : public Platform::Component {
public:
    // The cached manager, else the first one in the loaded scenes, else a new object "JobManager".
    static JobManager* Instance();

    // Waits once for `intervalCondition` (nothing: one frame), then calls `callback`. Runs on `host`,
    // or on the manager when there is none.
    static Platform::TaskHandle WaitForAndCallback(EngineWait intervalCondition, std::function<void()> callback,
                                                   Platform::Component* host = nullptr);

    // While `callIfTrue()` holds: calls `callbackTimes(n)` with n = 0, 1, 2, ... and waits the interval.
    static Platform::TaskHandle CallWhile(EngineWait intervalCondition, std::function<bool()> callIfTrue,
                                          std::function<void(int)> callbackTimes, Platform::Component* host = nullptr);

    // A whole-second countdown (or count up) shown through `setter`, on real time; `callback` runs
    // once the count has gone below 0.
    static Platform::TaskHandle CountdownTimer(Platform::Component* host, float secondsToCount, std::function<void()> callback,
                                               std::function<void(const std::string&)> setter, std::string formatKey,
                                               bool forward = false, std::function<void(int)> updateCallback = {});
    // The same countdown, not started, for a scheduler of the caller's choice (the game's own one).
    static Platform::Task CountdownTimer(float secondsToCount, std::function<void()> callback,
                                                     std::function<void(const std::string&)> setter, std::string formatKey,
                                                     bool forward = false, std::function<void(int)> updateCallback = {});

    // Runs `onFinished` at the end of the current frame.
    static void WaitOneFrame(std::function<void()> onFinished);

    static Platform::TaskYield ToYield(const EngineWait& wait);

protected:
    void OnApplicationQuit() override;

private:
    static Platform::Task InnerCountdownTimer(float secondsToCount, std::function<void()> callback,
                                     std::function<void(const std::string&)> setter, std::string formatKey, bool forward,
                                     std::function<void(int)> updateCallback);
    static std::string FormatOf(const std::string& formatKey, bool& missingKeyReported);
    static void Show(const std::function<void(const std::string&)>& setter, int count, const std::string& formatKey,
                     bool& missingKeyReported);

    static inline Platform::ObjectRef<JobManager> _instance;
};

}  // namespace Corvane::Jobs
