/*
 * Runs one endless coroutine that moves the object to _target, swaps the target for the other end
 * and repeats. There are two ways in: Awake fixes the ends and OnEnable starts the movement, or,
 * with activeDelayToStartAndOfsset set, both step aside and Start defers the set-up by a frame.
 * speed is a duration, so a larger value moves more slowly, and either way in scales it by a
 * random factor before the first leg.
 */
#include "ui/widgets/UISimplePosAnimator.h"

#include "core/util/CVRandom.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

namespace Corvane::UI {

namespace {

float Draw() { return Gameplay::Wrappers::CVRandom::GlobalRandom().RangeF(0.0f, 1.0f); }

}  // namespace

float UISimplePosAnimator::RandomSpeedFactor() const {
    // A randomFactor of 0.2 gives a factor between 0.8 and 1.2.
    return Gameplay::Wrappers::CVRandom::GlobalRandom().RangeF(1.0f - randomFactor, 1.0f + randomFactor);
}

void UISimplePosAnimator::Awake() {
    if (activeDelayToStartAndOfsset) return;
    const Platform::Vector3 here = GetGameObject()->GetTransform().LocalPosition();
    if (useOriginalPosAsInitial) iniPos = here;
    if (useOriginalPosAsFinal) endPos = here;
    speed *= RandomSpeedFactor();
}

void UISimplePosAnimator::OnEnable() {
    if (activeDelayToStartAndOfsset) return;
    // Drawn even when startRandomPosition is off, so the shared generator advances either way.
    const float r = Draw();
    float firstLeg = speed;
    if (startRandomPosition) {
        GetGameObject()->GetTransform().SetLocalPosition(Platform::Vector3::LerpUnclamped(iniPos, endPos, r));
        _target = Draw() < 0.5f ? iniPos : endPos;
        firstLeg = speed * r;
    } else {
        _target = endPos;
    }
    // Without this, enabling the object again could leave two coroutines writing the same
    // position.
    StopCoroutine(_movement);
    _movement = StartCoroutine(Move(firstLeg));
}

void UISimplePosAnimator::Start() {
    if (activeDelayToStartAndOfsset) StartCoroutine(DelayedStart());
}

Platform::Task UISimplePosAnimator::DelayedStart() {
    co_yield nullptr;
    const float r = Draw();
    // Read after the yield, so a position given to the object in the meantime becomes the start;
    // an offset of (0, 10, 0) puts the other end 10 above it.
    iniPos = GetGameObject()->GetTransform().LocalPosition();
    endPos = iniPos + offsetToAdd;
    _target = endPos;
    speed *= RandomSpeedFactor();
    StopCoroutine(_movement);
    _movement = StartCoroutine(Move(startRandomPosition ? speed * r : speed));
}

Platform::Task UISimplePosAnimator::Move(float firstLeg) {
    Platform::Transform& transform = GetGameObject()->GetTransform();
    float legTime = firstLeg;
    for (;;) {
        const Platform::Vector3 start = transform.LocalPosition();
        const Platform::Vector3 distance = _target - start;
        float t = 0.0f;
        for (;;) {
            t += ignoreTimeScale ? Platform::Time::unscaledDeltaTime() : Platform::Time::deltaTime();
            if (t >= legTime) break;
            transform.SetLocalPosition(start + distance * EasingCurve.Evaluate(legTime > 0.0f ? t / legTime : 1.0f));
            co_yield nullptr;
        }
        // The leg has ended: exactly on the target, and the next leg starts from there.
        transform.SetLocalPosition(_target);
        _target = _target == endPos ? iniPos : endPos;
        legTime = speed;
        // Needed even after a leg of no length: with a speed of 0 the outer loop would otherwise
        // spin forever within one frame.
        co_yield nullptr;
    }
}

}  // namespace Corvane::UI
