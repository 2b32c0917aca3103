/*
 * Writes a count into a label and, depending on the tween type, runs the number towards it or pops
 * the label's scale. The count is keyed by the panel and the pop by the label's transform, so
 * stopping one leaves the other alone. The instance is given up on destruction only if it is still
 * this panel.
 */
#include "screens/map/ingame/InGameCounterPanel.h"

#include "platform/engine/CloneMap.h"

#include "platform/engine/GameObject.h"
#include "platform/tween/TransformTweens.h"
#include "platform/math/Mathf.h"
#include "platform/tween/Tweens.h"

namespace Corvane::GUI::Panels {

using Platform::Tweening::Tweens;

void InGameCounterPanel::Awake() { _instance = Platform::ObjectRef<InGameCounterPanel>(this); }

void InGameCounterPanel::OnDestroy() {
    Tweens::Kill(this);
    if (_instance.Get() == this) _instance.Reset();
    BasePanel::OnDestroy();
}

void InGameCounterPanel::Pop(Localization::LabelGroup* group) {
    if (group == nullptr) return;
    Platform::Transform* transform = &group->GetGameObject()->GetTransform();
    // Completing has to come before the scale is set to 2: done afterwards, an unfinished pop
    // would put the scale straight to its end value of 1.
    Tweens::Kill(transform, true);
    transform->SetLocalScale(Platform::Vector3(2.0f, 2.0f, 2.0f));
    Platform::Tweening::TransformTweens::Scale(transform, 1.0f, 0.2f);
}

void InGameCounterPanel::OnUpdate(int quantity, TweenType tweenType) {
    if (Localization::LabelGroup* group = LabelGroup.Get()) group->SetText(std::to_string(quantity));
    switch (tweenType) {
        case TweenType::LERP: {
            _nextValue = quantity;
            // Two counts at once would both write the label. The new one starts from
            // _currentValue: with 14 there, a quantity of 30 runs from 14 to 30 in 0.5 s.
            Tweens::Kill(this);
            // The steps write through the panel; the tween is keyed and linked to it, so it dies with it.
            CountTo(this, GetGameObject(), [this] { return _currentValue; },
                    [this](int value) {
                        _currentValue = value;
                        if (Localization::LabelGroup* group = LabelGroup.Get()) group->SetText(std::to_string(value));
                    },
                    _nextValue, 0.5f);
            break;
        }
        case TweenType::POP: Pop(LabelGroup.Get()); break;
        // The text set above is the whole change for these two.
        case TweenType::NONE:
        case TweenType::SHAKE: break;
    }
}

void InGameCounterPanel::RemapReferences(const Platform::CloneMap& map) { LabelGroup = map.Map(LabelGroup); }

}  // namespace Corvane::GUI::Panels
