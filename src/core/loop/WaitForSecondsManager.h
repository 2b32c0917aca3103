#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "core/collections/CVHash.h"
#include "core/loop/IUpdatable.h"

namespace Corvane::Gameplay::Tasks {

// One action after a number of seconds of game time, without a task per timer: every timer lives in
// one list that the frame loop walks once per frame. Game time stands still at time scale 0 and the
// manager is not called while the frame pass is off, so timers do not advance during a pause.
class WaitForSecondsManager final : public GameLoop::IUpdatable {
public:
    // Held by value by the caller to cancel the timer; id 0 means nothing was scheduled.
    struct WaitForSecondsInstance {
        int32_t InstanceId = 0;
        // In double: a float deadline against the float clock rounds differently as the run's clock
        // grows, so a delay of a whole number of frames would fire on that frame or on the next.
        double TimeToCall = 0.0;
        // A lambda capturing no more than two pointers is stored without allocating.
        std::function<void()> Callback;
        const void* Parameter = nullptr;
    };

    static void Setup();
    // Pending timers are dropped without firing; ids keep counting, so none is reused during a run.
    static void Release();
    static bool IsSetUp() { return _instance != nullptr; }

    // Due at once when seconds is zero or negative (fired at the manager's next walk, never inside
    // this call). The record handed back names the timer and leaves its Callback empty; it is the
    // empty record when the manager is not set up.
    static WaitForSecondsInstance WaitForSeconds(float seconds, std::function<void()> callback);
    static void CancelInstance(const WaitForSecondsInstance& instance);

    bool RegisteredOnUpdate() const override { return _registeredOnUpdate; }
    void SetRegisteredOnUpdate(bool value) override { _registeredOnUpdate = value; }
    void OnUpdate() override;

    // For tests and diagnostics.
    static WaitForSecondsManager* Instance() { return _instance; }
    static int32_t PendingCount() { return static_cast<int32_t>(_instances.size()); }

private:
    WaitForSecondsManager() = default;

    bool _registeredOnUpdate = false;

    // Registered with the frame loop by address, so it lives for the run (a Release from inside a
    // callback must not free what the running pass still reads).
    static WaitForSecondsManager _manager;
    static WaitForSecondsManager* _instance;
    static std::vector<WaitForSecondsInstance> _instances;
    static std::unique_ptr<Collections::CVHash> _ignoreOnNextFrame;
    static int32_t _nextId;
    static std::uint32_t _generation;
};

}  // namespace Corvane::Gameplay::Tasks
