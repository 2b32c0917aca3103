#include "level/flow/spawn/SpawnKindTimers.h"

#include <algorithm>
#include <utility>

namespace Corvane::Gameplay::Level {

void SpawnKindTimers::Schedule(float seconds, std::function<void()> callback) {
    const int token = _nextToken++;
    auto fire = [this, token, callback = std::move(callback)] {
        std::erase_if(_pending, [token](const Entry& e) { return e.Token == token; });
        callback();
    };
    auto instance = Tasks::WaitForSecondsManager::WaitForSeconds(seconds, std::move(fire));
    if (instance.InstanceId != 0) _pending.push_back(Entry{token, std::move(instance)});
}

void SpawnKindTimers::CancelAll() {
    for (const auto& entry : _pending) Tasks::WaitForSecondsManager::CancelInstance(entry.Instance);
    _pending.clear();
}

}  // namespace Corvane::Gameplay::Level
