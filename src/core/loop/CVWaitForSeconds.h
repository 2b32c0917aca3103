#pragma once

#include "platform/tasks/IEnumerator.h"
#include "platform/tasks/Task.h"

namespace Corvane::Gameplay::Tasks {

// A wait of a number of seconds of game time that a task yields and that can be reused with
// SetSeconds, so a task that waits again and again allocates nothing. It counts from construction or
// from the last SetSeconds, not from the moment it is yielded.
class CVWaitForSeconds final : public Platform::IEnumerator {
public:
    CVWaitForSeconds() : CVWaitForSeconds(0.0f) {}
    explicit CVWaitForSeconds(float seconds) { SetSeconds(seconds); }

    // Returns the object so that a task can write `co_yield _wait.SetSeconds(2.0f);`.
    CVWaitForSeconds& SetSeconds(float seconds);

    bool MoveNext() override;
    Platform::TaskYield& Current() override { return _current; }
    void Reset() override;

    float SecondsToWait() const { return _secondsToWait; }
    float StartTime() const { return _startTime; }

private:
    float _secondsToWait = 0.0f;
    float _startTime = 0.0f;
    Platform::TaskYield _current;
};

}  // namespace Corvane::Gameplay::Tasks
