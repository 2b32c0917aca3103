/*
 * Passes presses, drags and scroll steps from a card on to its CustomScrollView, and drops them
 * when there is none.
 */
#include "pvp/team/inventory/CustomDragScrollView.h"

#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "pvp/team/inventory/CustomScrollView.h"

namespace Corvane::Multiplayer {

void CustomDragScrollView::Awake() {
    // A view that is already set wins over the search.
    if (ScrollView.Get() != nullptr) return;
    // The search starts at the card's own object and climbs to the root, so the nearest view is
    // taken; without one the reference stays null and the handlers do nothing.
    for (Platform::Transform* t = GetTransform(); t != nullptr; t = t->Parent()) {
        if (auto* view = t->GetGameObject()->GetComponent<CustomScrollView>()) {
            ScrollView = view;
            return;
        }
    }
}

void CustomDragScrollView::RemapReferences(const Platform::CloneMap& map) { ScrollView = map.Map(ScrollView); }

void CustomDragScrollView::OnPress(bool pressed) {
    if (CustomScrollView* view = ScrollView.Get()) view->Press(pressed);
}

void CustomDragScrollView::OnDrag(float dx, float dy) {
    if (CustomScrollView* view = ScrollView.Get()) view->Drag(Platform::Vector3(dx, dy, 0.0f));
}

void CustomDragScrollView::OnScroll(float delta) {
    if (CustomScrollView* view = ScrollView.Get()) view->Scroll(delta);
}

}  // namespace Corvane::Multiplayer
