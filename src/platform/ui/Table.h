#pragma once

#include <vector>

#include "platform/engine/Component.h"

namespace Platform::UI {

// Lays its active children out one below the other (Columns 0), or in columns, by their widget sizes,
// in their order under it or, sorted Alphabetic, by object name (byte order, so "a12" before "a9").
class Table : public Component {
public:
    enum class Sorting { None, Alphabetic };
    int Columns = 0;
    float Padding = 0.0f;
    Sorting Sort = Sorting::None;

    // The active children in layout order.
    std::vector<Transform*> LaidOut() const;

    void Reposition();
    bool RepositionNow = false;
    int Repositions() const { return repositions_; }

private:
    int repositions_ = 0;
};

}  // namespace Platform::UI
