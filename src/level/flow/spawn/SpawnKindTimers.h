#pragma once

#include <functional>
#include <vector>

#include "core/loop/WaitForSecondsManager.h"

namespace Corvane::Gameplay::Level {

// The timers a spawn point kind has scheduled: cancelled together when the kind goes, so a pending
// timer never calls into a destroyed kind. A copy (a cloned kind) starts without timers.
class SpawnKindTimers {
public:
    SpawnKindTimers() = default;
    SpawnKindTimers(const SpawnKindTimers&) {}
    SpawnKindTimers& operator=(const SpawnKindTimers&) { return *this; }
    ~SpawnKindTimers() { CancelAll(); }

    void Schedule(float seconds, std::function<void()> callback);
    void CancelAll();
    int Pending() const { return static_cast<int>(_pending.size()); }

private:
    struct Entry {
        int Token;
        Tasks::WaitForSecondsManager::WaitForSecondsInstance Instance;
        std::function<void()> Callback;
    };
    void Fire(int token);
    std::vector<Entry> _pending;
    int _nextToken = 1;
};

}  // namespace Corvane::Gameplay::Level
