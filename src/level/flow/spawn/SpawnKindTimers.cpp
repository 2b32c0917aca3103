#include "level/flow/spawn/SpawnKindTimers.h"

#include <algorithm>
#include <utility>

namespace Corvane::Gameplay::Level {

void SpawnKindTimers::Schedule(float seconds, std::function<void()> callback) {
    const int token = _nextToken++;
    // The timer holds only the kind and the token, small enough to need no room of its own; the
    // callback waits in the kind's list, so a spawn or a trap scheduled in a steady frame allocates nothing.
    auto instance = Tasks::WaitForSecondsManager::WaitForSeconds(seconds, [this, token] { Fire(token); });
    if (instance.InstanceId != 0) _pending.push_back(Entry{token, std::move(instance), std::move(callback)});
}

void SpawnKindTimers::Fire(int token) {
    const auto it = std::find_if(_pending.begin(), _pending.end(), [token](const Entry& e) { return e.Token == token; });
    if (it == _pending.end()) return;
    const std::function<void()> callback = std::move(it->Callback);
    _pending.erase(it);
    callback();
}

void SpawnKindTimers::CancelAll() {
    for (const auto& entry : _pending) Tasks::WaitForSecondsManager::CancelInstance(entry.Instance);
    _pending.clear();
}

}  // namespace Corvane::Gameplay::Level
