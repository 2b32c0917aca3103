/*
 * Makes a light pulse by tweening its radius and colour together, back and forth between two ends.
 * OnEnable starts the first leg, and each finished colour tween starts the opposite one through
 * OnAnimationComplete.
 */
#include "level/presentation/lighting/DynamicFakeLight.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/math/Mathf.h"
#include "platform/tween/Tweens.h"

namespace Corvane::Gameplay::Lighting {

using Platform::Mathf;
using Platform::Tweening::Tweens;

// The tween handles are not copied, so a copy never holds the tweens of its source.
DynamicFakeLight::DynamicFakeLight(const DynamicFakeLight& other)
    : FakeLight(other), InitialColor(other.InitialColor), FinalColor(other.FinalColor), MinRadius(other.MinRadius),
      MaxRadius(other.MaxRadius), LoopDuration(other.LoopDuration), Ease(other.Ease) {}

void DynamicFakeLight::OnEnable() {
    FakeLight::OnEnable();
    // Equal radii would leave the two directions indistinguishable, so such a light is not
    // animated at all, colour included.
    if (Mathf::Approximately(MinRadius, MaxRadius)) return;
    KillTweens();
    CurrentColor = InitialColor;
    CurrentRadius = MinRadius;
    Animate(MaxRadius);
}

void DynamicFakeLight::KillTweens() {
    _radiusTween.Kill();
    _colorTween.Kill();
    _radiusTween = {};
    _colorTween = {};
}

void DynamicFakeLight::Animate(float value) {
    // The target radius picks the colour: with radii 2 and 5, growing to 5 heads for FinalColor
    // and shrinking to 2 for InitialColor.
    if (Mathf::Approximately(value, MinRadius)) _goingToInitialColor = true;
    else if (Mathf::Approximately(value, MaxRadius)) _goingToInitialColor = false;
    // The callbacks hold a weak handle, so one that runs after the light is gone does nothing.
    Platform::ObjectRef<DynamicFakeLight> self(this);
    _radiusTween = Tweens::To(
                       [self] { return self ? self->CurrentRadius : 0.0f; },
                       [self](float v) {
                           if (DynamicFakeLight* l = self.Get()) l->CurrentRadius = v;
                       },
                       value, LoopDuration)
                       .SetEase(Ease)
                       .SetLink(this);
    _colorTween = Tweens::ToColor(
                      [self] { return self ? self->CurrentColor : Platform::Color(); },
                      [self](const Platform::Color& c) {
                          if (DynamicFakeLight* l = self.Get()) l->CurrentColor = c;
                      },
                      _goingToInitialColor ? InitialColor : FinalColor, LoopDuration)
                      .SetEase(Ease)
                      .SetLink(this)
                      .OnComplete([self] {
                          if (DynamicFakeLight* l = self.Get()) l->OnAnimationComplete();
                      });
}

void DynamicFakeLight::OnAnimationComplete() {
    // An inactive light ends the chain here; OnEnable starts it afresh from MinRadius.
    if (!GetGameObject()->ActiveInHierarchy()) return;
    if (Mathf::Approximately(CurrentRadius, MaxRadius)) Animate(MinRadius);
    else if (Mathf::Approximately(CurrentRadius, MinRadius)) Animate(MaxRadius);
}

void DynamicFakeLight::OnDestroy() {
    KillTweens();
    FakeLight::OnDestroy();
}

}  // namespace Corvane::Gameplay::Lighting
