/*
 * Fixes the target scale and duration once in Awake, then keeps a looping tween running while the
 * object is enabled.
 */
#include "ui/widgets/UISimpleScaleAnimation.h"

#include "core/util/CVRandom.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/tween/TransformTweens.h"

namespace Corvane::UI {

void UISimpleScaleAnimation::Awake() {
    _originalScale = GetGameObject()->GetTransform().LocalScale();
    // A scale of 2 with a factor of 1.5 gives a target of 3; the default factor of 0 shrinks to
    // nothing.
    _targetScale = _originalScale * scalingFactor;
    speed *= Gameplay::Wrappers::CVRandom::GlobalRandom().RangeF(1.0f - randomFactor, 1.0f + randomFactor);
}

void UISimpleScaleAnimation::OnEnable() {
    // Ends a leftover tween before its handle is overwritten, so two never drive the scale
    // together.
    _tween.Kill(false);
    Platform::Transform& transform = GetGameObject()->GetTransform();
    _tween = Platform::Tweening::TransformTweens::Scale(&transform, _targetScale, speed);
    _tween.SetLoops(-1, Platform::Tweening::LoopType::Yoyo).SetEase(Platform::Tweening::Ease::InOutSine);
}

void UISimpleScaleAnimation::OnDisable() { _tween.Kill(false); }

}  // namespace Corvane::UI
