/*
 * Lights a filter button when the craft panel announces its mineral type. The panel may not exist
 * yet when the button is enabled, so a coroutine waits for it and then registers; OnDisable undoes
 * whichever step was reached. A button hearing another type turns itself off, which clears the
 * former choice.
 */
#include "screens/lair/items/CraftFilterButton.h"

#include "platform/engine/CloneMap.h"
#include "platform/ui/Widget.h"
#include "platform/ui/WidgetTweens.h"
#include "screens/lair/items/CraftPanel.h"

namespace Corvane::Lair::Items {

void CraftFilterButton::Awake() {
    if (auto* button = InnerButton.Get()) button->SetUnselected();
    // Zero seconds makes FadeArrow set the alpha directly, so the arrow starts hidden without a
    // visible fade.
    FadeArrow(0.0f, 0.0f);
}

void CraftFilterButton::OnEnable() { _waiting = StartCoroutine(FollowPanel()); }

Platform::Task CraftFilterButton::FollowPanel() {
    while (CraftPanel::Instance() == nullptr) co_yield nullptr;
    CraftPanel* panel = CraftPanel::Instance();
    // Remembered so that OnDisable unregisters from this very panel, whatever Instance returns by
    // then.
    _panel = panel;
    panel->OnFilterSelected.Register({this, &CraftFilterButton::OnFilterSelected});
}

void CraftFilterButton::OnDisable() {
    // Stops a button disabled during the wait from registering afterwards.
    if (_waiting.IsRunning()) StopCoroutine(_waiting);
    if (CraftPanel* panel = _panel.Get()) panel->OnFilterSelected.Unregister({this, &CraftFilterButton::OnFilterSelected});
    _panel = Platform::ObjectRef<CraftPanel>();
}

void CraftFilterButton::OnFilterSelected(Minerals::MineralType type) {
    const bool mine = type == MineralType;
    if (auto* button = InnerButton.Get()) {
        if (mine) {
            button->SetSelected();
        } else {
            button->SetUnselected();
        }
    }
    FadeArrow(mine ? 1.0f : 0.0f, ArrowFadeSeconds);
}

void CraftFilterButton::FadeArrow(float alpha, float seconds) {
    Platform::GameObject* arrow = InnerArrow.Get();
    if (arrow == nullptr) return;
    for (auto* widget : arrow->GetComponentsInChildren<Platform::UI::Widget>(true)) {
        if (seconds <= 0.0f) {
            widget->SetAlpha(alpha);
        } else {
            Platform::UI::WidgetTweens::Alpha(widget, alpha, seconds);
        }
    }
}

// Points a cloned button at its mapped references, so that it does not go on driving the button
// and arrow it was copied from.
void CraftFilterButton::RemapReferences(const Platform::CloneMap& map) {
    InnerButton = map.Map(InnerButton);
    InnerArrow = map.Map(InnerArrow);
}

}  // namespace Corvane::Lair::Items
