/*
 * Restarts a group of tweens on every enable; the group is gathered on demand and remapped when
 * the object is cloned.
 */
#include "ui/widgets/TweenResetHack.h"

#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"

namespace Corvane::UI {

void TweenResetHack::OnEnable() {
    // A filled group is not searched again, so tweens added under the object later are not picked
    // up.
    if (TweenGroup.empty()) {
        for (auto* tween : GetGameObject()->GetComponentsInChildren<Platform::UI::WidgetTween>(true)) {
            TweenGroup.emplace_back(tween);
        }
    }
    for (auto& ref : TweenGroup) {
        if (Platform::UI::WidgetTween* tween = ref.Get()) {
            tween->PlayForward();
            tween->ResetToBeginning();
        }
    }
}

void TweenResetHack::RemapReferences(const Platform::CloneMap& map) {
    for (auto& ref : TweenGroup) ref = map.Map(ref);
}

}  // namespace Corvane::UI
