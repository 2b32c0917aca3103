/*
 * Carries an object's local position to a target, closing part of the gap each frame. Begin sets
 * the target and switches the component on; Update switches it off on arrival.
 */
#include "platform/ui/SpringPanel.h"

#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

namespace Platform::UI {

SpringPanel* SpringPanel::Begin(GameObject* object, const Vector3& localTarget, float strength) {
    if (object == nullptr) return nullptr;
    SpringPanel* spring = object->GetComponent<SpringPanel>();
    if (spring == nullptr) spring = object->AddComponent<SpringPanel>();
    spring->Target = localTarget;
    spring->Strength = strength;
    // Needed for a reused spring too, since arriving or a finger's drag on a scroll view leaves it
    // disabled.
    spring->SetEnabled(true);
    return spring;
}

void SpringPanel::Update() {
    Transform& t = GetGameObject()->GetTransform();
    // Strength 10 over 0.02 s closes 1 - e^-0.2, about 18 percent of the gap. The exponential
    // makes two short frames cover the same share as one of their combined length.
    const float step = 1.0f - std::exp(-Strength * Time::unscaledDeltaTime());
    Vector3 next = Vector3::Lerp(t.LocalPosition(), Target, step);
    // Close enough to be drawn on the target: stop there.
    if (Vector3::Distance(next, Target) < 0.01f) {
        next = Target;
        SetEnabled(false);
    }
    t.SetLocalPosition(next);
}

}  // namespace Platform::UI
