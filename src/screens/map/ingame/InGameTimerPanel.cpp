/*
 * Shows a time as minutes and seconds and can draw attention to a change with an effect. OnUpdate
 * writes the text, then starts the effect asked for; the pop is borrowed from InGameCounterPanel,
 * while the shake is a tween owned by this panel, which OnDestroy stops.
 */
#include "screens/map/ingame/InGameTimerPanel.h"

#include "platform/engine/CloneMap.h"

#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/tween/Tweens.h"
#include "screens/map/ingame/InGameCounterPanel.h"

namespace Corvane::GUI::Panels {

using Platform::Tweening::Tweens;

void InGameTimerPanel::Awake() { _instance = Platform::ObjectRef<InGameTimerPanel>(this); }

void InGameTimerPanel::OnDestroy() {
    Tweens::Kill(this);
    if (_instance.Get() == this) _instance.Reset();
    BasePanel::OnDestroy();
}

std::string InGameTimerPanel::TimerText(int seconds) {
    if (seconds < 0) seconds = 0;
    // The day step does not alter the result, as 86400 is a multiple of 3600. For 3725 seconds,
    // 125 are left within the hour, so the minutes are 2, the seconds 5 and the text "2:05".
    const int minutes = (seconds % 86400 % 3600) / 60;
    const int secs = seconds % 60;
    return std::to_string(minutes) + ":" + (secs < 10 ? "0" : "") + std::to_string(secs);
}

void InGameTimerPanel::OnUpdate(int seconds, TweenType tweenType) {
    if (Localization::LabelGroup* group = LabelGroup.Get()) group->SetText(TimerText(seconds));
    switch (tweenType) {
        case TweenType::SHAKE: Shake(); break;
        case TweenType::POP: InGameCounterPanel::Pop(LabelGroup.Get()); break;
        // These change the text and nothing else.
        case TweenType::NONE:
        case TweenType::LERP: break;
    }
}

// Shakes the label's position for 0.5 s, 30 units on x and y and none on z, fading out, and puts it
// back where it stood; a shake during a shake starts from the first one's rest position.
void InGameTimerPanel::Shake() {
    Localization::LabelGroup* group = LabelGroup.Get();
    if (group == nullptr) return;
    Platform::Transform* transform = &group->GetGameObject()->GetTransform();
    // Recorded only at rest: during a shake the label is off its place, and taking that position
    // would let it drift with each repeat.
    if (!_shaking) _shakeOrigin = transform->LocalPosition();
    Tweens::Kill(this);
    _shaking = true;
    Platform::ObjectRef<Localization::LabelGroup> ref = LabelGroup;
    const Platform::Vector3 origin = _shakeOrigin;
    // Holds copies of the reference and the origin, so it still works after Shake returns and does
    // nothing once the label is gone. At t = 0.25 the fade is 0.75 and the phase 7.5 turns, which
    // puts the label 22.5 units below its origin.
    auto place = [ref, origin](float t) {
        Localization::LabelGroup* l = ref.Get();
        if (l == nullptr) return;
        const float fade = 1.0f - t;
        const float phase = t * 30.0f * 6.2831853f;
        l->GetGameObject()->GetTransform().SetLocalPosition(
            Platform::Vector3(origin.x + 30.0f * fade * std::sin(phase), origin.y + 30.0f * fade * std::cos(phase), origin.z));
    };
    // Shared because the getter and the setter both use it after this call has ended.
    auto progress = std::make_shared<float>(0.0f);
    Tweens::To([progress] { return *progress; },
               [progress, place](float value) {
                   *progress = value;
                   place(value);
               },
               1.0f, 0.5f)
        .SetTarget(this)
        .SetLink(GetGameObject())
        .OnComplete([this, place] {
            // Lets the next shake record a fresh origin. At 1 the fade is 0, so the label lands on
            // its rest position.
            _shaking = false;
            place(1.0f);
        });
}

void InGameTimerPanel::RemapReferences(const Platform::CloneMap& map) { LabelGroup = map.Map(LabelGroup); }

}  // namespace Corvane::GUI::Panels
