#include "platform/ui/WidgetTween.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Widget.h"

namespace Platform::UI {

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
    factor_ = Duration > 0.0f ? factor_ + dt / Duration : 1.0f;
    if (factor_ >= 1.0f) {
        factor_ = 1.0f;
        playing_ = false;
    }
    Sample();
}

void WidgetTween::Sample() {
    if (What == Property::Position) {
        GetGameObject()->GetTransform().SetLocalPosition(FromPosition + (ToPosition - FromPosition) * factor_);
        return;
    }
    const float value = From + (To - From) * factor_;
    if (What == Property::Scale) {
        GetGameObject()->GetTransform().SetLocalScale(Vector3(value, value, value));
    } else if (Widget* widget = GetGameObject()->GetComponent<Widget>()) {
        widget->SetAlpha(value);
    }
}

}  // namespace Platform::UI
