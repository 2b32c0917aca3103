/*
 * Links an object to the scroll view that a slide on it drags: Bind writes the link and DraggedBy
 * reads it back, after looking for a view on the object itself.
 */
#include "platform/ui/DragScrollView.h"

#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"

namespace Platform::UI {

ScrollView* DragScrollView::DraggedBy(GameObject& target) {
    if (ScrollView* own = target.GetComponent<ScrollView>()) return own;
    DragScrollView* drag = target.GetComponent<DragScrollView>();
    return drag != nullptr ? drag->View.Get() : nullptr;
}

DragScrollView& DragScrollView::Bind(GameObject& target, ScrollView* view) {
    DragScrollView* drag = target.GetComponent<DragScrollView>();
    // Added only when absent, so binding again redirects the existing link.
    if (drag == nullptr) drag = target.AddComponent<DragScrollView>();
    drag->View = view;
    return *drag;
}

void DragScrollView::RemapReferences(const CloneMap& map) { View = map.Map(View); }

}  // namespace Platform::UI
