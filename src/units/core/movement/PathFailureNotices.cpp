#include "units/core/movement/PathFailureNotices.h"

#include <algorithm>

#include "units/UnitContext.h"

namespace Corvane::Gameplay::Unit::Movement {

std::unordered_map<const Components::MovementComponent*, std::vector<PathFailureNotices::Listener>>& PathFailureNotices::Listeners() {
    return UnitContext::StateOf<Waiting>().Listeners;
}

void PathFailureNotices::Register(const Components::MovementComponent& movement, const Listener& listener) {
    auto& _listeners = Listeners();
    std::vector<Listener>& listeners = _listeners[&movement];
    if (std::find(listeners.begin(), listeners.end(), listener) == listeners.end()) listeners.push_back(listener);
}

void PathFailureNotices::Unregister(const Components::MovementComponent& movement, const Listener& listener) {
    auto& _listeners = Listeners();
    const auto found = _listeners.find(&movement);
    if (found == _listeners.end()) return;
    // The emptied entry keeps its room: a waypoint walker registers again at each cast, and the
    // level's context empties the table with it.
    std::erase(found->second, listener);
}

void PathFailureNotices::Raise(const Components::MovementComponent& movement) {
    auto& _listeners = Listeners();
    const auto found = _listeners.find(&movement);
    if (found == _listeners.end()) return;
    const std::vector<Listener> listeners = found->second;
    for (const Listener& listener : listeners) {
        // One unregistered by an earlier listener of this call is not called.
        const auto still = _listeners.find(&movement);
        if (still == _listeners.end()) return;
        if (std::find(still->second.begin(), still->second.end(), listener) != still->second.end()) listener();
    }
}

std::size_t PathFailureNotices::Count() {
    auto& _listeners = Listeners();
    std::size_t count = 0;
    for (const auto& [movement, listeners] : _listeners) count += listeners.size();
    return count;
}

}  // namespace Corvane::Gameplay::Unit::Movement
