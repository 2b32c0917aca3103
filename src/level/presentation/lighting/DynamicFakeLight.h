#pragma once

#include "level/presentation/lighting/FakeLight.h"
#include "platform/math/Color.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenHandle.h"

namespace Corvane::Gameplay::Lighting {

// A pulsing fake light: its radius swings between MinRadius and MaxRadius and its colour between
// InitialColor and FinalColor, one swing per LoopDuration, while its object is active. One chain of
// swings at a time: enabling again restarts it, and destroying the light ends its tweens.
class DynamicFakeLight : public FakeLight {
public:
    Platform::Color InitialColor;
    Platform::Color FinalColor;
    float MinRadius = 0.0f;
    float MaxRadius = 0.0f;
    float LoopDuration = 1.0f;
    Platform::Tweening::Ease Ease = Platform::Tweening::Ease::Linear;

    DynamicFakeLight() = default;
    DynamicFakeLight(const DynamicFakeLight& other);

    void OnEnable() override;
    void OnDestroy() override;

    void Animate(float value);
    void OnAnimationComplete();
    bool GoingToInitialColor() const { return _goingToInitialColor; }

private:
    void KillTweens();

    bool _goingToInitialColor = false;
    Platform::Tweening::TweenHandle _radiusTween;
    Platform::Tweening::TweenHandle _colorTween;
};

}  // namespace Corvane::Gameplay::Lighting
