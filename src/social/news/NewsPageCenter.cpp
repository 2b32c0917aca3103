/*
 * Scrolls the view to a direct child of the grid object, remembers that page and announces it
 * through OnCenter, even when no scroll view is set.
 */
#include "social/news/NewsPageCenter.h"

#include "platform/engine/Transform.h"
#include "ui/widgets/UICenterScrollView.h"

namespace Corvane::Social {

void NewsPageCenter::CenterOn(Platform::GameObject* page) {
    if (page == nullptr || page->GetTransform().Parent() != &GetGameObject()->GetTransform()) return;
    // Stored before OnCenter runs, so a handler that reads Centered already gets the new page.
    _centered = page;
    if (Platform::UI::ScrollView* view = ScrollView.Get()) UI::UICenterScrollView::CenterOn(&page->GetTransform(), view);
    OnCenter.Call(page);
}

void NewsPageCenter::Recenter() {
    Platform::Transform& grid = GetGameObject()->GetTransform();
    Platform::GameObject* page = _centered.Get();
    if (page == nullptr || page->GetTransform().Parent() != &grid) {
        page = grid.ChildCount() > 0 ? grid.GetChild(0)->GetGameObject() : nullptr;
    }
    CenterOn(page);
}

}  // namespace Corvane::Social
