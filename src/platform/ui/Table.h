#pragma once

#include "platform/engine/Component.h"

namespace Platform::UI {

// Lays its active children out one below the other (Columns 0), or in columns, by their widget sizes.
class Table : public Component {
public:
    int Columns = 0;
    float Padding = 0.0f;

    void Reposition();
    bool RepositionNow = false;
    int Repositions() const { return repositions_; }

private:
    int repositions_ = 0;
};

}  // namespace Platform::UI
