/*
 * Awake looks up the animator and starts the loop, which waits, draws an idle and cross-fades to
 * it, then waits again.
 */
#include "units/core/rules/RareIdleController.h"

#include <string>

#include "core/util/CVRandom.h"
#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"

namespace Corvane::Gameplay::Unit {

void RareIdleController::Awake() {
    _bossAnimator = GetGameObject()->GetComponent<Platform::Animator>();
    if (_bossAnimator != nullptr) StartCoroutine(Loop());
}

Platform::Task RareIdleController::Loop() {
    auto& random = Wrappers::CVRandom::GlobalRandom();
    while (true) {
        co_yield Platform::WaitForSeconds{random.RangeF(8.0f, 15.0f)};
        // Redraws until the number differs from the last one; _lastIdle starts at 0, outside the
        // drawn numbers, so the first draw passes at once.
        do {
            _nextIdle = random.RangeI(1, 3);
        } while (_nextIdle == _lastIdle);
        _lastIdle = _nextIdle;
        _bossAnimator->CrossFadeInFixedTime("IdleRare0" + std::to_string(_nextIdle), 0.2f);
    }
}

}  // namespace Corvane::Gameplay::Unit
