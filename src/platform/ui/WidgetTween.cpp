/*
 * Moves a factor from 0 to 1 in Update and lets Sample turn it into an alpha, a scale or a local
 * position.
 */
#include "platform/ui/WidgetTween.h"

#include <cmath>
#include <numbers>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Widget.h"

namespace Platform::UI {

// Reuses the first position tween found, so a second call redirects the movement instead of adding
// a rival that writes the same position.
WidgetTween* WidgetTween::BeginPosition(GameObject* object, float duration, Vector3 position) {
    if (object == nullptr) return nullptr;
    WidgetTween* tween = nullptr;
    for (WidgetTween* t : object->GetComponents<WidgetTween>()) {
        if (t->What == Property::Position) {
            tween = t;
            break;
        }
    }
    if (tween == nullptr) {
        tween = object->AddComponent<WidgetTween>();
        tween->What = Property::Position;
    }
    tween->FromPosition = object->GetTransform().LocalPosition();
    tween->ToPosition = position;
    tween->Duration = duration;
    tween->Style = Method::Linear;
    tween->factor_ = 0.0f;
    tween->PlayForward();
    return tween;
}

// Leaves factor_ alone, so a tween stopped midway carries on from there.
void WidgetTween::PlayForward() {
    playing_ = true;
    SetEnabled(true);
}

void WidgetTween::ResetToBeginning() {
    factor_ = 0.0f;
    Sample();
}

void WidgetTween::Update() {
    if (!playing_) return;
    const float dt = IgnoreTimeScale ? Time::unscaledDeltaTime() : Time::deltaTime();
    // With Duration 0.5, a step of 0.1 adds 0.2. A duration of 0 or less skips the division and
    // ends the tween at once.
    factor_ = Duration > 0.0f ? factor_ + dt / Duration : 1.0f;
    bool finished = false;
    if (factor_ >= 1.0f) {
        // Clamped so that the last sample lands on the end value without overshooting.
        factor_ = 1.0f;
        playing_ = false;
        finished = true;
    }
    Sample();
    if (finished && OnFinished) {
        // A copy: the callback may set the tween's next end call.
        const auto finishedCall = OnFinished;
        // Runs last, with playing_ already false, so the callback can start this tween again
        // without Update undoing it.
        finishedCall();
    }
}

void WidgetTween::Sample() {
    float eased = factor_;
    if (Style == Method::EaseInOut) {
        constexpr float turn = 2.0f * std::numbers::pi_v<float>;
        // A factor of 0.25 becomes about 0.09 and 0.75 about 0.91, while 0, 0.5 and 1 keep their
        // values.
        eased = factor_ - std::sin(factor_ * turn) / turn;
    }
    if (What == Property::Position) {
        GetGameObject()->GetTransform().SetLocalPosition(FromPosition + (ToPosition - FromPosition) * eased);
        return;
    }
    const float value = From + (To - From) * eased;
    if (What == Property::Scale) {
        GetGameObject()->GetTransform().SetLocalScale(Vector3(value, value, value));
    } else if (Widget* widget = GetGameObject()->GetComponent<Widget>()) {
        widget->SetAlpha(value);
    }
}

}  // namespace Platform::UI
