#pragma once

#include "platform/engine/Component.h"
#include "platform/math/Vector3.h"
#include "platform/tween/TweenHandle.h"

namespace Corvane::UI {

// Pulses its object's scale: towards its scale × scalingFactor over `speed` seconds and back,
// forever, easing in and out; started each time it is enabled. The speed's random factor comes from
// the game's seeded generator.
class UISimpleScaleAnimation : public Platform::Component {
public:
    float scalingFactor = 0.0f;
    float speed = 0.5f;
    float randomFactor = 0.0f;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    const Platform::Vector3& TargetScale() const { return _targetScale; }

private:
    Platform::Vector3 _targetScale;
    Platform::Vector3 _originalScale;
    Platform::Tweening::TweenHandle _tween;
};

}  // namespace Corvane::UI
