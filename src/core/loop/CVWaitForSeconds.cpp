/*
 * Measures a wait against the game clock: SetSeconds(2) at time 10 lasts until the first step at
 * 12 or later.
 */
#include "core/loop/CVWaitForSeconds.h"

#include <algorithm>

#include "platform/engine/Time.h"

namespace Corvane::Gameplay::Tasks {

CVWaitForSeconds& CVWaitForSeconds::SetSeconds(float seconds) {
    _current.Clear();
    // Negative lengths become 0, a wait that ends at its first step.
    _secondsToWait = std::max(0.0f, seconds);
    _startTime = Platform::Time::time();
    return *this;
}

bool CVWaitForSeconds::MoveNext() { return Platform::Time::time() - _startTime < _secondsToWait; }

void CVWaitForSeconds::Reset() {
    _secondsToWait = 0.0f;
    _startTime = 0.0f;
}

}  // namespace Corvane::Gameplay::Tasks
