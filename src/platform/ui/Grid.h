#pragma once

#include "platform/engine/Component.h"

namespace Platform::UI {

// Lays its active children out in cells, row by row (MaxPerLine 0: one row).
class Grid : public Component {
public:
    float CellWidth = 200.0f;
    float CellHeight = 200.0f;
    int MaxPerLine = 0;
    bool HideInactive = true;

    void Reposition();
    // Marks the grid to lay out again on the next Reposition call of its owner.
    bool RepositionNow = false;
    int Repositions() const { return repositions_; }

private:
    int repositions_ = 0;
};

}  // namespace Platform::UI
