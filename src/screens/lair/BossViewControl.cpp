/*
 * Applies a transform gesture to the target as rotation and scale. OnEnable subscribes to the
 * gesture on the same object, each change arrives in OnTransformed, and OnDisable ends the
 * subscription by the number kept from it.
 */
#include "screens/lair/BossViewControl.h"

#include <cmath>

#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/math/Quaternion.h"

namespace Corvane::Lair {

Platform::Vector3 BossViewControl::Scaled(const Platform::Vector3& scale, float scaleDelta) const {
    // A factor of practically 1 returns the scale untouched, even one outside the bounds.
    if (std::fabs(scaleDelta - 1.0f) < 1e-6f) return scale;
    Platform::Vector3 result{scale.x * scaleDelta, scale.y * scaleDelta, scale.z * scaleDelta};
    // Only x is compared. With the default bounds, 80 times 1.2 gives 96 and becomes 88 on all
    // axes.
    if (result.x > MaxScale) return {MaxScale, MaxScale, MaxScale};
    if (result.x < MinScale) return {MinScale, MinScale, MinScale};
    return result;
}

void BossViewControl::OnEnable() {
    Platform::ScreenTransformGesture* gesture = GetGameObject()->GetComponent<Platform::ScreenTransformGesture>();
    _gesture = gesture;
    if (gesture == nullptr) return;
    // The callback checks this reference at each call instead of holding a bare pointer to the
    // view.
    const Platform::ObjectRef<BossViewControl> self(this);
    _subscription = gesture->SubscribeChanged([self](Platform::ScreenTransformGesture& g) {
        if (BossViewControl* view = self.Get()) view->OnTransformed(g);
    });
}

void BossViewControl::OnDisable() {
    if (Platform::ScreenTransformGesture* gesture = _gesture.Get()) gesture->Unsubscribe(_subscription);
    _gesture.Reset();
    _subscription = 0;
}

void BossViewControl::OnTransformed(const Platform::ScreenTransformGesture& gesture) {
    Platform::Transform* target = Target.Get();
    if (target == nullptr) return;
    if (gesture.DeltaPosition != Platform::Vector3()) {
        const Platform::Quaternion turn = Platform::Quaternion::AngleAxis(TurnFor(gesture.DeltaPosition.x), Platform::Vector3{0.0f, 1.0f, 0.0f});
        // Multiplying from the left turns about the world's axis; from the right it would be the
        // model's own.
        target->SetRotation(turn * target->Rotation());
    }
    target->SetLocalScale(Scaled(target->LocalScale(), gesture.DeltaScale));
}

void BossViewControl::RemapReferences(const Platform::CloneMap& map) {
    Platform::Component::RemapReferences(map);
    Target = map.Map(Target);
    // A clone starts with its source's gesture and subscription number, and must not unsubscribe
    // with them.
    _gesture.Reset();
    _subscription = 0;
}

}  // namespace Corvane::Lair
