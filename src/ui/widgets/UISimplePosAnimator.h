#pragma once

#include "platform/engine/Component.h"
#include "platform/math/AnimationCurve.h"
#include "platform/math/Vector3.h"
#include "platform/tasks/Task.h"
#include "platform/tasks/TaskHandle.h"

namespace Corvane::UI {

// Moves its object back and forth between two local positions along a curve, forever, one leg of
// `speed` seconds at a time (scaled time unless ignoreTimeScale). The random draws come from the
// game's seeded generator, so a seeded run moves the same way every time.
class UISimplePosAnimator : public Platform::Component {
public:
    bool ignoreTimeScale = false;
    bool startRandomPosition = false;
    bool useOriginalPosAsInitial = false;
    bool useOriginalPosAsFinal = false;
    Platform::Vector3 iniPos;
    Platform::Vector3 endPos;
    float speed = 0.5f;
    float randomFactor = 0.0f;
    Platform::AnimationCurve EasingCurve = Platform::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    bool activeDelayToStartAndOfsset = false;
    Platform::Vector3 offsetToAdd;

    void Awake() override;
    void OnEnable() override;
    void Start() override;

    const Platform::Vector3& Target() const { return _target; }

private:
    float RandomSpeedFactor() const;
    Platform::Task Move(float firstLeg);
    Platform::Task DelayedStart();

    Platform::Vector3 _target;
    Platform::TaskHandle _movement;
};

}  // namespace Corvane::UI
