/*
 * Holds a toggle's state and paints its child widgets to match. Awake has to fill the colour cache
 * before anything paints the disabled look, since activation restores from that cache. Clicks go
 * through OnToggle, which settles the state before telling listeners; a direct SetState raises no
 * callback and does not look at the lock.
 */
#include "ui/widgets/ToggleComponent.h"

#include <string>

#include "platform/log/LogSink.h"
#include "ui/UIButtonEnhanced.h"

namespace Corvane::UI {

void ToggleComponent::Awake() {
    UniqueID = GlobalID++;
    if (ChildWidgetsColorsCached.empty()) {
        for (const auto& ref : ChildWidgets) {
            const Platform::UI::Widget* widget = ref.Get();
            // A missing widget still pushes white, so colour i stays paired with widget i.
            ChildWidgetsColorsCached.push_back(widget != nullptr ? widget->GetColor() : Platform::Color::white);
        }
    }
}

void ToggleComponent::OnToggle() {
    if (LockedInteraction || State == ToggleState::LOCKED) return;
    const ToggleState next = State == ToggleState::ACTIVATED ? ToggleState::DISABLED : ToggleState::ACTIVATED;
    SetState(next);
    OnToggleCallback.Call(UniqueID, next);
}

void ToggleComponent::SetState(ToggleState state) {
    switch (state) {
        case ToggleState::DISABLED:
        case ToggleState::LOCKED: {
            // Stored before the button is checked, so the state changes even when nothing can be
            // repainted.
            State = state;
            // The disabled look is the button's; without one the widgets keep their colours.
            const UIButtonEnhanced* button = ButtonEnhanced.Get();
            if (button == nullptr) return;
            for (const auto& ref : ChildWidgets) {
                if (Platform::UI::Widget* widget = ref.Get()) widget->SetColor(button->DisabledColor);
            }
            return;
        }
        case ToggleState::ACTIVATED:
            State = state;
            for (std::size_t i = 0; i < ChildWidgets.size(); ++i) {
                Platform::UI::Widget* widget = ChildWidgets[i].Get();
                // An authored cache may be shorter than the widget list: with 3 widgets and 2
                // colours, the third widget is left as it is.
                if (widget != nullptr && i < ChildWidgetsColorsCached.size()) widget->SetColor(ChildWidgetsColorsCached[i]);
            }
            return;
    }
    Platform::Debug::LogError("ToggleComponent.SetState: no such state " + std::to_string(static_cast<int>(state)));
}

}  // namespace Corvane::UI
