/*
 * Places a grid's children in fixed-size cells. The index counts only the children laid out, so
 * one skipped as inactive leaves no gap.
 */
#include "platform/ui/Grid.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace Platform::UI {

void Grid::Reposition() {
    Transform* own = GetTransform();
    int index = 0;
    for (std::size_t i = 0; i < own->ChildCount(); ++i) {
        Transform* child = own->GetChild(i);
        if (HideInactive && !child->GetGameObject()->ActiveSelf()) continue;
        // With MaxPerLine 3, index 4 gives column 1, row 1: one cell right and one down.
        const int column = MaxPerLine > 0 ? index % MaxPerLine : index;
        const int row = MaxPerLine > 0 ? index / MaxPerLine : 0;
        child->SetLocalPosition(Vector3(CellWidth * static_cast<float>(column), -CellHeight * static_cast<float>(row), 0.0f));
        ++index;
    }
    RepositionNow = false;
    ++repositions_;
}

}  // namespace Platform::UI
