#include "ui/UIPressAction.h"

#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "ui/UIClickAction.h"

namespace Corvane::UI {

void UIPressAction::OnPress(bool pressed) {
    // A release without its press (the finger came down elsewhere) runs nothing.
    if (pressed == _pressed) return;
    _pressed = pressed;
    Run(pressed ? PressMethod : ReleaseMethod);
}

void UIPressAction::Run(const std::string& method) {
    if (method.empty()) return;
    Platform::GameObject* target = Target.Get();
    if (target == nullptr) {
        // An authored target that is gone stays gone: the hold must not fall back onto this object.
        if (Target.InstanceID() != 0) return;
        target = GetGameObject();
    }
    UIClickAction::RunAction(method, *target);
}

void UIPressAction::RemapReferences(const Platform::CloneMap& map) {
    Target = map.Map(Target);
    _pressed = false;
}

}  // namespace Corvane::UI
